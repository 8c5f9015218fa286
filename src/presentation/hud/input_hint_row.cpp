/*
 * Fills one hint row and drives its group's alpha as a product of two factors: the fade set by the
 * caller and a dimming for locked rows. Apply keeps the current fade, so a new row stays invisible
 * until SetFade raises it from 0.
 */
#include "presentation/hud/input_hint_row.h"

#include "frame/loc.h"

namespace {
void Show(SceneObject* object, bool show) {
    if (object && object->ActiveSelf() != show) object->SetActive(show);
}
}  // namespace

void InputHintRow::Apply(std::shared_ptr<Sprite> sprite, const std::string& key, const std::string& label, bool hold,
                         bool locked) {
    // Worked out before the sprite is moved into the image below; tested after that, the pointer
    // would be null and the key text would replace the icon.
    const bool showIcon = icon && sprite;
    if (Image* image = icon.Get()) {
        image->SetSprite(std::move(sprite));
        Show(&image->Owner(), showIcon);
    }
    if (Text* text = keyLabel.Get()) {
        text->SetText(key);
        Show(&text->Owner(), !showIcon && !key.empty());
    }
    if (Text* text = actionLabel.Get()) text->SetText(label);
    Show(holdTag.Get(), hold);
    if (hold && holdTag) {
        if (!holdLabel) holdLabel = holdTag->GetComponentInChildren<Text>(true);
        if (Text* text = holdLabel.Get(); text && !holdText.IsEmpty()) text->SetText(Loc::Text(holdText));
    }
    Show(lockTag.Get(), locked);
    if (!_group) _group = GetComponent<UiGroup>() ? GetComponent<UiGroup>() : &Owner().AddComponent<UiGroup>();
    _baseAlpha = locked ? lockedAlpha : 1;
    SetFade(_fade);
}

void InputHintRow::SetFade(float fade) {
    _fade = Math::Clamp01(fade);
    if (!_group) _group = GetComponent<UiGroup>() ? GetComponent<UiGroup>() : &Owner().AddComponent<UiGroup>();
    // A locked row at 0.4 that is half faded in ends at 0.2.
    _group->SetAlpha(_fade * _baseAlpha);
}
