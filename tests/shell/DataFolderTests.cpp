#include "GameTest.h"
#include "data/progress/GameProgressUserModel.h"
#include "data/saving/IUserDataProvider.h"
#include "engine/device/storage/Files.h"
#include "engine/json/Json.h"
#include "support/Eventually.h"
#include "support/FullDisk.h"

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fstream>
#include <map>

namespace Vasker::Shell
{
namespace
{
namespace fs = std::filesystem;
namespace Files = Vasker::Engine::Files;
using testing::HasSubstr;

constexpr const char* Newest = "preferences.json";
constexpr const char* LastGood = "preferences.json.bak";

/// How far the player has come: the first chapter's episode, and the items found in it.
using Progress = std::pair<std::int64_t, std::size_t>;

const Json& At(const Json& object, std::string_view name)
{
    const Json* member = object.Find(name);
    if (!member)
        throw std::runtime_error{fmt::format("No member \"{}\"", name)};
    return *member;
}

template <class T>
const T& As(const Json& value)
{
    const T* typed = value.As<T>();
    if (!typed)
        throw std::runtime_error{"A member of another kind"};
    return *typed;
}

/// What a start would go on from in that preferences file, if it can be read.
std::optional<Progress> ProgressIn(const fs::path& file)
{
    try
    {
        const Json preferences = Json::Parse(Files::Read(file).value_or(""));
        const Json document = Json::Parse(As<std::string>(At(preferences, "UserData")));
        for (const Json& entry : As<Json::Items>(At(document, "Containers")))
        {
            if (As<std::string>(At(entry, "UniqKey")) != "GameProgressUserData")
                continue;
            const Json& classic = At(At(entry, "Data"), "_gameModeUserModelClassic");
            const Json& chapter = As<Json::Items>(At(classic, "seasonUserModels")).at(0);
            std::size_t found = 0;
            const std::string text = At(At(chapter, "_episodeUserModelBase"), "_episodeItemsUserModel").Text();
            for (std::size_t at = 0; (at = text.find(R"("_isFound":{"Value":true)", at)) != std::string::npos; ++at)
                ++found;
            return Progress{As<std::int64_t>(At(chapter, "EpisodeNumber")), found};
        }
    }
    catch (const std::exception&)
    {
    }
    return std::nullopt;
}

enum class Damage
{
    CutToOneByte,
    CutInHalf,
    CutShortByTwo,
    Junk,
    Emptied,
    Folder,
    SelfLink,
};

std::string NameOf(Damage damage)
{
    constexpr const char* Names[] = {"cut to one byte", "cut in half", "cut short by two", "filled with junk",
                                     "emptied",         "a folder",    "a link to itself"};
    return Names[static_cast<int>(damage)];
}

/// `text` is what the file holds, or would hold.
void Apply(Damage damage, const fs::path& file, std::string_view text)
{
    fs::remove_all(file);
    const auto write = [&](std::string_view bytes) {
        if (!(std::ofstream{file, std::ios::binary} << bytes << std::flush))
            throw std::runtime_error{"Cannot write " + file.string()};
    };
    switch (damage)
    {
    case Damage::CutToOneByte:
        return write(text.substr(0, 1));
    case Damage::CutInHalf:
        return write(text.substr(0, text.size() / 2));
    case Damage::CutShortByTwo:
        return write(text.substr(0, text.size() - 2));
    case Damage::Junk:
        return write(std::string{"\x8f\0{]\xff\n\"", 7} + std::string(300, '\x01'));
    case Damage::Emptied:
        return write("");
    case Damage::Folder:
        fs::create_directory(file);
        return std::ofstream{file / "inside"}.close();
    case Damage::SelfLink:
        return fs::create_symlink(file.filename(), file);
    }
}

/// While it lives, the superuser too finds that nothing can be written into the folder. Only threads that are
/// started meanwhile by this one lose the right to ignore that.
Subscription MakeReadOnly(const fs::path& folder)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct rights[2]{};
    syscall(SYS_capget, &header, rights);
    const auto before = rights[0].effective;
    rights[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
    syscall(SYS_capset, &header, rights);
    chmod(folder.c_str(), 0555);
    return Subscription::OnDispose([folder, header, before, rights]() mutable {
        chmod(folder.c_str(), 0755);
        rights[0].effective = before;
        syscall(SYS_capset, &header, rights);
    });
}

class DataFolderTest : public GameTest
{
protected:
    /// A save part-way through the second episode, with the last good file before it. It is made once.
    void RestoreTheSave()
    {
        static const std::map<std::string, std::string> files = [this] {
            Start();
            Play(2);
            Searcher().FindOne();
            Leave();
            Quit();
            std::map<std::string, std::string> found;
            for (const auto& entry : fs::directory_iterator{SaveFolder()})
                found[entry.path().filename()] = Files::Read(entry.path()).value();
            return found;
        }();
        fs::remove_all(SaveFolder());
        fs::create_directory(SaveFolder());
        for (const auto& [name, text] : files)
            std::ofstream{SaveFolder() / name, std::ios::binary} << text;
    }

    /// What the next start goes on from.
    std::optional<Progress> OnDisk() const
    {
        const auto newest = ProgressIn(SaveFolder() / Newest);
        return newest ? newest : ProgressIn(SaveFolder() / LastGood);
    }

    int Episode()
    {
        return Service<IUserDataProvider<GameProgressUserModel>>().Data()->GetCurrentLevelInSeason(
            GameModeType::Classic, "market");
    }

    /// Finds an item in the episode that is due, and goes back to the lobby.
    void PlayOn()
    {
        Play(Episode());
        Searcher().FindOne();
        Leave();
    }

    /// Each error names one of `files`, no file is named twice, and each of `reported` is named.
    static void ExpectNamedOnce(const std::vector<std::string>& errors, const std::vector<std::string>& files,
                                const std::vector<std::string>& reported)
    {
        const auto names = [](const std::string& line, const std::string& file) {
            // As a whole name: "preferences.json.bak" does not name "preferences.json".
            for (std::size_t at = 0; (at = line.find(file, at)) != std::string::npos; ++at)
            {
                const std::size_t end = at + file.size();
                if (end == line.size() ||
                    !(std::isalnum(static_cast<unsigned char>(line[end])) || line[end] == '.' || line[end] == '-'))
                    return true;
            }
            return false;
        };
        for (const std::string& line : errors)
            EXPECT_EQ(std::ranges::count_if(files, [&](const std::string& file) { return names(line, file); }), 1)
                << line;
        for (const std::string& file : files)
        {
            const auto count =
                std::ranges::count_if(errors, [&](const std::string& line) { return names(line, file); });
            if (std::ranges::count(reported, file))
                EXPECT_EQ(count, 1) << file << " in " << testing::PrintToString(errors);
            else
                EXPECT_LE(count, 1) << file << " in " << testing::PrintToString(errors);
        }
    }

    /// Damages every file of the group in each way in turn, and plays on.
    void DamageAndPlayOn(const std::vector<std::string>& group)
    {
        // What is read at the start has to be reported; what is only written, or set aside, need not be.
        const std::vector<std::string> read = {Newest, "notifications.json"};
        for (const Damage damage : {Damage::CutToOneByte, Damage::CutInHalf, Damage::CutShortByTwo, Damage::Junk,
                                    Damage::Emptied, Damage::Folder, Damage::SelfLink})
        {
            SCOPED_TRACE(NameOf(damage));
            RestoreTheSave();
            const bool isNewestDamaged = std::ranges::count(group, Newest) > 0;
            const auto before = ProgressIn(SaveFolder() / (isNewestDamaged ? LastGood : Newest));
            ASSERT_TRUE(before);
            const std::string newest = Files::Read(SaveFolder() / Newest).value();
            for (const std::string& file : group)
                Apply(damage, SaveFolder() / file, Files::Read(SaveFolder() / file).value_or(newest));

            Start();
            PlayOn();
            Quit();

            ExpectNamedOnce(Errors.Take(), group, read);
            // A save that cannot be read is not replaced, since it may be better than the last good one.
            const bool canSave = !(isNewestDamaged && (damage == Damage::Folder || damage == Damage::SelfLink));
            if (canSave)
                EXPECT_GT(OnDisk(), before);
            else
                EXPECT_EQ(OnDisk(), before);
        }
    }
};

// The files of each group go together, since none of them stands in for another.
TEST_F(DataFolderTest, DamageToTheNewestFilesCostsNoMoreThanWhatTheyHeldAndIsNamedOnce)
{
    DamageAndPlayOn({Newest, "preferences.json.damaged-1", "notifications.json", "analytics.jsonl", "log.txt"});
}

TEST_F(DataFolderTest, DamageToTheLastGoodAndUnfinishedFilesCostsNothing)
{
    DamageAndPlayOn({LastGood, "preferences.json.tmp", "notifications.json.tmp", "analytics.jsonl.old"});
}

TEST_F(DataFolderTest, AFullDiskIsNamedOnceAndWhatIsPlayedMeanwhileIsWrittenOnceThereIsRoom)
{
    RestoreTheSave();
    const auto before = OnDisk();
    Start();
    Play(Episode());
    {
        const Subscription fullDisk = FillTheDisk();
        Searcher().FindOne();
        Device().Flush();
        std::this_thread::sleep_for(std::chrono::milliseconds{1200});
        Searcher().FindOne();
        Device().SetFocus(false);
        Me().Game().RunFrame();
        Device().Flush();
        EXPECT_EQ(OnDisk(), before);
        ExpectNamedOnce(Errors.Take(), {Newest, "notifications.json", "analytics.jsonl"}, {Newest});
    }
    EXPECT_TRUE(Eventually([&] { return OnDisk() > before; }));
    const auto afterRoom = OnDisk();
    EXPECT_EQ(afterRoom, Progress(before->first, before->second + 2));

    // What cannot be written as the player leaves is lost, but what was written stays whole.
    Device().SetFocus(true);
    const Subscription fullAgain = FillTheDisk();
    Searcher().FindOne();
    Leave();
    Quit();
    EXPECT_EQ(OnDisk(), afterRoom);
    ExpectNamedOnce(Errors.Take(), {Newest, "notifications.json", "analytics.jsonl"}, {Newest});
}

TEST_F(DataFolderTest, AReadOnlyFolderIsNamedOnceAndThePlayGoesOnInMemory)
{
    RestoreTheSave();
    const auto before = OnDisk();
    {
        const Subscription readOnly = MakeReadOnly(SaveFolder());
        ASSERT_THROW(Files::Replace(SaveFolder() / "probe", "x"), std::system_error);
        Start();
        PlayOn();
        std::this_thread::sleep_for(std::chrono::milliseconds{1200});
        PlayOn();
        Device().Flush();
        EXPECT_EQ(OnDisk(), before);
        ExpectNamedOnce(Errors.Take(), {Newest, "notifications.json", "analytics.jsonl"}, {Newest});
    }
    EXPECT_TRUE(Eventually([&] { return OnDisk() > before; }));
    EXPECT_EQ(OnDisk(), Progress(before->first, before->second + 2));
    Quit();
}
}
}
