/*
 * Registers the diary's three views and ties their fields to names in the scene data. The page and
 * the book merely hold references for the factory to fill, while a record also sets its own text
 * and picture.
 */
#include "lobby/diary/DiaryViews.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Lobby
{
namespace
{
const Registered<DiaryRecordView> RecordRegistration;
const Registered<DiaryPageView> PageRegistration;
const Registered<DiaryFacadeView> FacadeRegistration;
}

void DiaryRecordView::Setup(std::string_view text, const Ref<Sprite>& sprite)
{
    Text->SetText(text);
    Image->SetSprite(sprite);
    // Hides the whole mount when there is no sprite, so that no empty frame is left beside the
    // text.
    _mount->SetActive(static_cast<bool>(sprite));
}

void DiaryRecordView::DeclareFields(FieldList& fields)
{
    // The names are the keys to the stored fields, so renaming a member must leave its string
    // alone.
    fields.Add("Text", Text).Add("Image", Image).Add("Mount", _mount);
}

void DiaryPageView::DeclareFields(FieldList& fields)
{
    fields.Add("ChapterHeaderText", ChapterHeaderText)
        .Add("StartRecordView", StartRecordView)
        .Add("EndRecordView", EndRecordView)
        .Add("DiaryChapterProgressView", DiaryChapterProgressView)
        .Add("Completed", Completed);
}

void DiaryFacadeView::DeclareFields(FieldList& fields)
{
    fields.Add("PagesParent", PagesParent)
        .Add("DiaryPageViewPrefab", DiaryPageViewPrefab)
        .Add("ScrollRect", ScrollRect)
        .Add("PageSnap", PageSnap)
        .Add("StubPageComingSoon", StubPageComingSoon)
        .Add("Pagination", Pagination)
        .Add("PaginationBullet", PaginationBullet);
}
}
