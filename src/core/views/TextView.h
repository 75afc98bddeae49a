#pragma once

#include "core/views/ViewInterfaces.h"
#include "engine/text/Label.h"

namespace Vasker::Core
{
/// A label that a view-model can be bound to. With `takeOnlyIcon` it shows only the first argument of each text, which
/// is the tag of an icon.
class TextView final : public Component, public ITextView
{
public:
    CompositeDisposable& Disposable() override { return Lifetime(); }
    void SetActive(bool isActive) override { HostObject().SetActive(isActive); }

    /// Does nothing without a label.
    void SetText(std::string_view text, bool isLocalized = false,
                 std::span<const std::string> localizationArgs = {}) override;
    void SetTextColor(Vasker::Engine::Color color) override { _text->SetColor(color); }
    const std::string& CurrentText() const override { return _text->Text(); }
    Vasker::Engine::Color CurrentColor() const override { return _text->CurrentColor(); }
    Vasker::Engine::Color Color() const { return CurrentColor(); }

private:
    void DeclareFields(FieldList& fields) override;

    bool _takeOnlyIcon = false;
    Ref<Label> _text;
};
}
