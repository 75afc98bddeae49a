/*
 * Holds one model of the saved document and links it to its JSON entry, its change signals and the
 * service container. CreateData and the override from another container both lead to the protected
 * Override, where a derived class decides what null becomes. StandardDataContainer makes it a
 * default-constructed model and supplies the functions that the table of classes needs.
 */
#pragma once

#include "core/errors/Errors.h"
#include "data/saving/IDataContainer.h"
#include "data/saving/IUserDataProvider.h"
#include "engine/base/Log.h"
#include "engine/di/Container.h"
#include "engine/json/JsonMapping.h"

namespace Vasker::Data
{
/// Base of every container. Features need only its IUserDataProvider.
template <class Model>
class DataContainer : public IContainerInitializable,
                      public IDisposable,
                      public IDefaultProvider,
                      public IUserDataProvider<Model>,
                      public IDataContainer
{
public:
    void Initialize() final
    {
        // Comes before ObserveChanges, so that a StandardDataContainer already has a model to
        // observe.
        OnInitialize();
        ObserveChanges();
    }

    void Dispose() override
    {
        Disposable.Dispose();
        _onDataChanged.Dispose();
    }

    const std::shared_ptr<Model>& Data() const final { return _data; }
    // Without a model this is an empty any, not one holding a null pointer; CreateData takes it as
    // a request for a fresh model.
    std::any DataObject() const final { return _data ? std::any{_data} : std::any{}; }

    void CreateData(const std::any& data) final
    {
        // The pointer form gives null both for an empty any and for a wrong type. Only the wrong
        // type throws; the empty one goes on as null.
        const auto* model = std::any_cast<std::shared_ptr<Model>>(&data);
        if (!model && data.has_value())
            FailToCast(data.type());
        Override(model ? *model : nullptr);
    }

    void Override(const IDataContainer& other) final
    {
        // Compares the container classes, not just the models, so two classes that share a Model
        // can't override each other.
        if (typeid(other) != typeid(*this))
            FailToCast(typeid(other));
        Log::Info("[DataContainer] Override {} with {}", TypeName<Model>(), other.SerializedData());
        CreateData(other.DataObject());
        // Sent after the new model is in place, so watchers that read Data() see it.
        _onDataOverride.OnNext();
    }

    Observable<> OnDataChanged() const override { return _onDataChanged.AsObservable(); }
    Observable<> OnDataOverride() const final { return _onDataOverride.AsObservable(); }

    std::vector<std::string> ReadEntry(const Json& entry) final { return SalvageFromJson(entry, *this); }
    void KeepUnread(Json entry) final { _unreadEntry = std::move(entry); }
    // An unread entry takes precedence over the model and goes back as it came.
    Json WriteEntry() const final { return _unreadEntry ? *_unreadEntry : ToJson(*this); }

    void DeclareMembers(JsonMembers& members)
    {
        // The key is write-only because it has already been used to choose this class before the
        // entry is read.
        members.AddWriteOnly("UniqKey", std::string{UniqKey()}).Add("Data", _data);
    }

protected:
    virtual void OnInitialize() {}
    virtual void ObserveChanges() {}
    virtual void OnDataChangedHandler() { _onDataChanged.OnNext(); }

    /// Installs `data`, or a fresh model for null.
    virtual void Override(std::shared_ptr<Model> data) = 0;
    // Sends no signal; whoever replaces the model has to announce it.
    void SetData(std::shared_ptr<Model> data) { _data = std::move(data); }

    CompositeDisposable Disposable;

private:
    [[noreturn]] static void FailToCast(const std::type_info& given)
    {
        throw InvalidCast{fmt::format("Can't cast {} to {}", TypeName(given), TypeName<Model>())};
    }

    std::shared_ptr<Model> _data;
    std::optional<Json> _unreadEntry;
    Subject<> _onDataChanged;
    Subject<> _onDataOverride;
};

/// A container whose fresh model is a default-constructed one. `Self` has only to declare its `Key`.
template <class Self, class Model>
class StandardDataContainer : public DataContainer<Model>
{
public:
    static constexpr DataContainerClass Class() { return {Self::Key, &Create, &Bind}; }

    static std::shared_ptr<Self> Default()
    {
        const auto container = std::make_shared<Self>();
        // Needed because a newly constructed container has no model.
        container->GetData();
        return container;
    }

    std::string_view UniqKey() const final { return Self::Key; }
    std::shared_ptr<IDataContainer> GetDefault() const final { return Default(); }

    const std::shared_ptr<Model>& GetData() final
    {
        // Reinstalls the present model, or creates one if there is none, so repeated calls give
        // the same object.
        Override(this->Data());
        return this->Data();
    }

    using IDataContainer::Override;

private:
    void OnInitialize() final { GetData(); }
    void Override(std::shared_ptr<Model> data) final
    {
        this->SetData(data ? std::move(data) : std::make_shared<Model>());
    }

    // Leaves the model null, unlike Default; ReadEntry or Initialize supplies it later.
    static std::shared_ptr<IDataContainer> Create() { return std::make_shared<Self>(); }

    static void Bind(Container& services, const std::shared_ptr<IDataContainer>& instance)
    {
        // The cast is unchecked, so `instance` must be a Self, such as one made by Create of the
        // same class.
        services.BindInstance<Self, IUserDataProvider<Model>, IDataContainer, IDefaultProvider>(
            std::static_pointer_cast<Self>(instance));
    }
};
}
