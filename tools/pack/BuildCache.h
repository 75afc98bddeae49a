#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>

namespace Vasker::Pack
{
/// The steps that are worth not doing twice.
enum class Product
{
    Sprite,
    Page,
    Sound
};

/// Keeps what was slow to make, under the hash of what it was made from and of the code that made it.
class BuildCache
{
public:
    explicit BuildCache(std::filesystem::path folder);

    /// What `make` gives, which must depend on `inputs` alone. Any thread may ask.
    std::string Get(Product product, std::string_view inputs, const std::function<std::string()>& make);

    /// Removes what nobody has asked for.
    void RemoveUnused() const;

    /// How many were not there yet.
    int MadeCount(Product product) const { return _made.contains(product) ? _made.at(product) : 0; }

private:
    std::filesystem::path _folder;
    std::mutex _lock;
    std::set<std::filesystem::path> _used;
    std::map<Product, int> _made;
};

/// Removes the files of `folder` that have this extension and are not among `kept`.
void RemoveOthers(const std::filesystem::path& folder, std::string_view extension,
                  const std::set<std::filesystem::path>& kept);
}
