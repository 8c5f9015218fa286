// The booth's market: aimed at and used, it opens a full-screen requisition panel, built in code the
// first time, that sells the knife, the carrying allowance and the bucket for the shift's money.
#pragma once

#include "engine/core/event.h"
#include "engine/locale/localized_string.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui_rect.h"
#include "frame/interaction.h"
#include "frame/modal_panels.h"
#include "frame/panels/ui_focus_scope.h"
#include "frame/player/player.h"
#include "potatoes/economy/economy_manager.h"
#include "potatoes/economy/upgrade_manager.h"
#include "progression/market/data_only/upgrade_panel.h"

#include <array>
#include <optional>

class Button;
class Image;
class Text;

class UpgradeTerminal : public InteractableBehaviour, public IModalPanel, public IUIFocusScope {
public:
    /// The upgrades on sale, in row order.
    static constexpr std::array<UpgradeId, 3> ShopItems{UpgradeId::KnifeRusty, UpgradeId::CarryCapacity,
                                                        UpgradeId::ToolBucket};

    LocalizedString prompt;               ///< The use verb of an open booth.
    Ref<UpgradePanel> panel;              ///< An authored shop that the market stands in for; not shown.
    LocalizedString closedPrompt;         ///< Shown while the booth is closed.
    bool closed = false;                  ///< Offers its prompt but cannot be used.
    Ref<MeshRenderer> highlightRenderer;  ///< Tinted while aimed at; optional.
    Color highlightColor{1, 1, 1, 1};
    LocalizedString letterPrompt;  ///< Shown while a letter waits at the booth's mailbox.
    AUTHORED_EXTENDS(UpgradeTerminal, InteractableBehaviour, prompt, panel, closedPrompt, closed, highlightRenderer,
                     highlightColor, letterPrompt)

    struct ShopRow {
        SceneObject* root = nullptr;
        Text* name = nullptr;
        Text* description = nullptr;
        Text* purchaseLabel = nullptr;
        Button* purchase = nullptr;
        Image* icon = nullptr;
    };

    /// A letter lies unopened at the booth's mailbox.
    static bool HasBoothLetter();
    static std::string ItemName(const UpgradeDefinition& definition);

    bool Closed() const { return closed; }
    /// Closing also shuts an open panel.
    void SetClosed(bool value);
    void Buy(UpgradeId id);
    void RefreshShop();
    const ShopRow& Row(size_t index) const { return _rows[index]; }
    Text* BalanceText() const { return _balance; }
    Button* CloseButton() const { return _closeButton; }

    std::string DefaultDisplayName() const override;
    std::string Prompt() const override;
    bool CanInteract() const override;
    void OnInteract(Interactor& source) override;
    void OnFocusEnter(Interactor&) override;
    void OnFocusExit(Interactor&) override { RestoreHighlight(); }

    bool IsOpen() const override;
    void Close() override;
    SceneObject* FocusRoot() const override { return _shop.Get(); }
    SceneObject* FirstSelected() const override;

private:
    void Disabled() override;
    void LateFrame() override;
    void Build();
    void BuildRow(SceneObject& plate, size_t index);
    void RefreshRow(size_t index, int64_t balance);
    void FitSafeArea();
    void RestoreHighlight();

    std::array<ShopRow, ShopItems.size()> _rows{};
    Ref<SceneObject> _shop;
    SceneObject* _safe = nullptr;
    Text *_title = nullptr, *_balance = nullptr, *_closeLabel = nullptr;
    Button* _closeButton = nullptr;
    Ref<UpgradeManager> _manager;
    Ref<EconomyManager> _economy;
    Ref<Player> _player;
    bool _restoreControls = false;
    UiRect _viewport{};
    IVec2 _viewportScreen{0, 0};
    Subscriptions _clicks, _refreshers;
    std::optional<PropertyBlock> _originalBlock;  ///< The renderer's own overrides while tinted.
};
