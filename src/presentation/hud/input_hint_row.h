// One hint row: the button's glyph or key text, what the button does, and optional hold and lock tags.
#pragma once

#include "engine/locale/localized_string.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_group.h"

class InputHintRow : public Component {
public:
    Ref<Image> icon;
    Ref<Text> keyLabel;
    Ref<Text> actionLabel;
    Ref<SceneObject> holdTag;
    Ref<Text> holdLabel;  ///< Empty: the first text under the hold tag.
    LocalizedString holdText;
    Ref<SceneObject> lockTag;
    float lockedAlpha = 0.4f;
    AUTHORED(InputHintRow, icon, keyLabel, actionLabel, holdTag, holdLabel, holdText, lockTag, lockedAlpha)

    void Apply(std::shared_ptr<Sprite> sprite, const std::string& key, const std::string& label, bool hold,
               bool locked);
    void SetFade(float fade);
    float Alpha() const { return _group ? _group->Alpha() : 1; }

private:
    Ref<UiGroup> _group;
    float _baseAlpha = 1, _fade = 0;
};
