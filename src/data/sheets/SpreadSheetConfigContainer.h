/*
 * Holds a table that consists of one object, and lets the base class decide when to load it. The
 * pointer stays null until Read or an insert stores a config, and that null is what counts as not
 * yet loaded, so the first call of Config starts the load.
 */
#pragma once

#include "core/errors/Errors.h"
#include "data/sheets/SpreadSheetContainerInternalBase.h"
#include "engine/json/JsonMapping.h"

namespace Vasker::Data
{
/// A table that is a single object.
template <std::derived_from<ISheetConfig> T>
class SpreadSheetConfigContainer final : public SpreadSheetContainerInternalBase, public ISheetConfigProvider<T>
{
public:
    static std::shared_ptr<ISheetDataProviderInternal> Create()
    {
        return std::make_shared<SpreadSheetConfigContainer>();
    }

    const std::type_info& SheetDataType() const override { return typeid(T); }
    SheetContainerType ContainerType() const override { return &Create; }
    bool IsInitialized() const override { return _config != nullptr; }

    std::shared_ptr<const T> Config() const override
    {
        EnsureInitialized();
        return _config;
    }

    void Read(const Json& file) override { _config = FromJson<File>(file).Config; }
    Json Write() const override { return ToJson(File{Config()}); }

    using SpreadSheetContainerInternalBase::InsertData;

    void InsertData(const Values& insertData) override
    {
        // An empty list, two values or one value of another class all end as null here. The throw
        // comes before the assignment, so the config held until then is kept.
        auto config = insertData.size() == 1 ? std::dynamic_pointer_cast<const T>(insertData.front()) : nullptr;
        if (!config)
            throw InvalidCast{"Insert data is not " + TypeName<T>() + "!"};
        _config = std::move(config);
    }

private:
    struct File
    {
        void DeclareMembers(JsonMembers& members) { members.AddRequired("config", Config); }

        std::shared_ptr<const T> Config;
    };

    void TakeContentsOf(const ISheetDataContainer& other) override
    {
        // The caller has already compared the classes, so a static cast will do. Going through
        // Config() loads the other table if it is still unread, and both then share one object.
        _config = static_cast<const SpreadSheetConfigContainer&>(other).Config();
    }

    std::optional<Values> ValuesIf(ClassTest isWanted) const override
    {
        if (!_config || !isWanted(*_config))
            return std::nullopt;
        return Values{_config};
    }

    std::shared_ptr<const T> _config;
};
}
