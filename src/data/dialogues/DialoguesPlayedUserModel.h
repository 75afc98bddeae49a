#pragma once

#include "data/Prelude.h"
#include "engine/base/OrderedMap.h"

#include <optional>
#include <string>

namespace Vasker::Engine
{
class JsonMembers;
}

namespace Vasker::Data
{
/// The last dialogue of each kind that was shown in one chapter.
struct SeasonDialoguesProgress
{
    void DeclareMembers(JsonMembers& members);

    std::optional<std::string> ShownSeasonStartDialogueID;
    std::optional<std::string> ShownEpisodeStartDialogueID;
    std::optional<std::string> ShownSeasonFinishDialogueID;
};

class DialoguesPlayedUserModel
{
public:
    /// Adds an empty record where there is none. A record lives as long as the model.
    SeasonDialoguesProgress& GetDialoguesProgressFor(const std::string& seasonId);

    void DeclareMembers(JsonMembers& members);

private:
    OrderedMap<std::string, SeasonDialoguesProgress> _seasonDialoguesProgresses;
};
}
