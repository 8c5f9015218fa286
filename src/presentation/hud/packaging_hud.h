// The bar that shows while the packager packs potatoes into a sack, filled with its progress.
#pragma once

#include "engine/core/event.h"
#include "engine/locale/localized_string.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_group.h"
#include "potatoes/handling/data_only/sack_machines.h"

#include <string>

class PackagingHUD : public Component {
public:
    Ref<PotatoPackager> packager;  ///< Empty: the first one in the scene when the bar wakes.
    Ref<SceneObject> root;         ///< The visual root; empty: this object.
    Ref<Image> fill;
    Ref<Text> label;
    LocalizedString labelText{"UI", "hud.packaging"};
    AUTHORED(PackagingHUD, packager, root, fill, label, labelText)

    /// The caption, whenever its wording arrives in the current language.
    void ApplyLabel(const std::string& text);

private:
    void Wake() override;
    void Enabled() override;
    void Disabled() override { _locale.Reset(); }
    void LateFrame() override;

    Ref<UiGroup> _group;
    Subscription _locale;
};
