/*
 * Lets a test write source files, pack them and load the result through a real engine. Everything
 * lies in one temporary folder: sources go in, the packer writes the content beside them, and the
 * engine is rebuilt to read it. Packing alone does not change a running engine, so a test restarts
 * it before it loads anything new.
 */
#pragma once

#include "engine/base/Log.h"
#include "engine/catalogue/Catalogue.h"
#include "engine/device/storage/TemporaryFolder.h"
#include "pack/Packer.h"
#include "support/PixelTest.h"

namespace Vasker::Engine
{
/// Packs a test's own sources with the real packer, and runs the engine on the result. Link `packer` to use it.
class ContentTest : public PixelTest
{
protected:
    ContentTest()
    {
        // A folder can match several lines, which add up. The {1} stands for what the star
        // matched, so sources under "web" go into the bundle "web", and its own line makes that
        // one remote.
        Write("manifest.xml", R"(<Manifest>
            <Folder path="*" bundle="{1}"/>
            <Folder path="resources" builtIn="true" address="{path}"/>
            <Folder path="lobby" labels="Lobby Menu"/>
            <Folder path="game" labels="Game Menu"/>
            <Folder path="episodes/*" address="Episodes/{1}/{name}.prefab"/>
            <Folder path="web" remote="true"/>
        </Manifest>)");
    }

    /// A drawing that is all one colour.
    static std::string Square(std::string_view color = "red", int side = 20)
    {
        return fmt::format(R"(<svg viewBox="0 0 {0} {0}"><rect width="{0}" height="{0}" fill="{1}"/></svg>)", side,
                           color);
    }

    void Write(const std::string& file, std::string_view text) const
    {
        std::filesystem::create_directories((Packing.Sources / file).parent_path());
        Folder.Write("sources/" + file, text);
    }

    std::optional<Pack::PackReport> RunPack() const { return Pack::PackContent(Packing); }

    void Restart()
    {
        // The old engine goes first. Assigning alone would build the new one while the old still
        // ran on the same device.
        TheEngine.reset();
        TheEngine = std::make_unique<Engine>(Device, EngineOptions{.Content = Content});
    }

    void PackAndRestart()
    {
        RunPack();
        Restart();
    }

    Catalogue& Assets() const { return TheEngine->Assets(); }

    template <class T>
    Operation<Ref<T>> LoadNow(const AssetSelection& selection) const
    {
        const Operation<Ref<T>> operation = Assets().Load<T>(selection);
        // Blocks until the load is over, so no frames are needed.
        operation.WaitForCompletion();
        return operation;
    }

    /// The files of `folder`, by name. It need not exist.
    std::map<std::string, std::string> FilesIn(const std::string& folder) const
    {
        std::map<std::string, std::string> files;
        std::error_code noFolder;
        // With the error code a missing folder gives an empty range instead of an exception. The
        // map puts the names in order.
        for (const std::filesystem::path& file : std::filesystem::directory_iterator{Folder.Path() / folder, noFolder})
            files[file.filename()] = Folder.Read(folder / file.filename());
        return files;
    }

    /// The name of the file in `folder` that holds that bundle.
    std::string BundleIn(const std::string& folder, const std::string& bundle) const
    {
        // Finds the first name from "web." on. The dot matters: with "web" alone a file of "web-2"
        // would come first. The bundle must exist, as the result is used unchecked.
        return FilesIn(folder).lower_bound(bundle + ".")->first;
    }

    // Declared first, because the two members below take their paths from it.
    TemporaryFolder Folder;
    Pack::PackOptions Packing{Folder.Path() / "sources", Folder.Path() / "content"};
    CatalogueOptions Content{.ContentFolder = Packing.Output, .CacheFolder = Folder.Path() / "cache"};
};
}
