// Every text of the touch layer that follows the language, with its English and Chinese words.
#pragma once

#include <string>
#include <vector>

class Text;

struct TouchLabels {
    struct Entry {
        Text* text;
        std::string english, chinese;
    };
    std::vector<Entry> entries;

    void Add(Text& text, std::string english, std::string chinese);
    /// Changes the words of a text already listed; adds it when it is not.
    void Set(Text& text, std::string english, std::string chinese);
    void Remove(const Text& text);
    void Apply(bool chinese) const;
};
