#pragma once

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollSnap.h"
#include "lobby/diary/DiaryChapterProgressView.h"

namespace Vasker::Lobby
{
/// A few lines, and a picture pasted in beside them.
class DiaryRecordView final : public Component
{
public:
    /// Without a sprite it shows the text alone.
    void Setup(std::string_view text, const Ref<Sprite>& sprite);

    Ref<Label> Text;
    Ref<Vasker::Engine::Image> Image;

private:
    void DeclareFields(FieldList& fields) override;

    /// Holds the image, along with its frame and tape.
    Ref<Node> _mount;
};

class DiaryPageView final : public Component
{
public:
    Ref<Label> ChapterHeaderText;
    Ref<DiaryRecordView> StartRecordView;
    Ref<DiaryRecordView> EndRecordView;
    Ref<Lobby::DiaryChapterProgressView> DiaryChapterProgressView;
    Ref<Node> Completed;

private:
    void DeclareFields(FieldList& fields) override;
};

/// The book. Its template has the coming-soon page and a bullet for it; the chapters' are added.
class DiaryFacadeView final : public Component
{
public:
    Ref<Node> PagesParent;
    Ref<DiaryPageView> DiaryPageViewPrefab;
    Ref<Vasker::Engine::ScrollRect> ScrollRect;
    Ref<ScrollSnap> PageSnap;
    Ref<Node> StubPageComingSoon;
    Ref<Node> Pagination;
    Ref<Node> PaginationBullet;

private:
    void DeclareFields(FieldList& fields) override;
};
}
