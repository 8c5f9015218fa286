// Why a save was refused: a short code that the save manager keeps, and the message that the menus show
// for it in English or Simplified Chinese. The code never reaches the player.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace SaveProblem {

inline constexpr std::string_view Unavailable =
    "unavailable";                                      ///< Not ready, writes off, a part missing, slot not ours.
inline constexpr std::string_view Peeling = "peeling";  ///< A peel session is running.
inline constexpr std::string_view Unsupported = "unsupported";  ///< State that the file cannot hold.
inline constexpr std::string_view Busy = "busy";                ///< Something is in the hand or in motion.
inline constexpr std::string_view Write = "write";              ///< The file could not be written.
inline constexpr std::string_view Full = "full";                ///< No slot of ours and no empty one.

/// The message for `code` (none counts as "unavailable", as does any unknown code); Chinese when
/// `localeCode` begins with "zh" in any letter case.
std::string Text(const std::optional<std::string>& code, std::string_view localeCode);

}  // namespace SaveProblem
