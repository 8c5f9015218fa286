/*
 * Turns a refusal code into the sentence a menu shows, by scanning one constant table that pairs
 * each code with its English and Chinese wording. A code added to the header needs a row here as
 * well, or it gets the first row's text.
 */
#include "persistence/saves/save_problem.h"

#include "persistence/chinese_locale.h"

#include <array>

namespace SaveProblem {

namespace {

// The three views point at string literals, so the table owns no memory.
struct Message {
    std::string_view code, english, chinese;
};

/// The first entry is also the message of no code and of an unknown one.
constexpr std::array<Message, 6> Messages{{
    {Unavailable, "This slot cannot be saved right now.", "此存档槽当前不可写。"},
    {Peeling, "Leave the peeling station before saving.", "请先离开削皮工位再保存。"},
    {Busy, "Release held items and let pouring or deliveries finish, then retry.",
     "请放下手中物品，等倒入或出货结束后重试。"},
    {Unsupported, "This shift has state that cannot yet be saved.", "当前进度包含暂不支持保存的状态。"},
    {Full, "There is no empty save slot.", "没有可用的空存档槽。"},
    {Write, "Could not write the save. Try again.", "写入失败，请稍后重试。"},
}};

}  // namespace

std::string Text(const std::optional<std::string>& code, std::string_view localeCode) {
    const Message* chosen = &Messages[0];
    for (const Message& message : Messages) {
        if (code && *code == message.code) chosen = &message;
    }
    return std::string(IsChineseLocale(localeCode) ? chosen->chinese : chosen->english);
}

}  // namespace SaveProblem
