// The requisition panel of the booth: its build, its texts from the upgrade levels and the balance, and
// its fit to the screen's safe area.
#include "engine/core/log.h"
#include "engine/locale/text_format.h"
#include "engine/scene/assets.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_box.h"
#include "engine/ui/ui_screen.h"
#include "frame/loc.h"
#include "frame/panels/paper_ui.h"
#include "frame/panels/ui_focus.h"
#include "potatoes/economy/currency.h"
#include "progression/market/upgrade_terminal.h"

namespace {
// About 88% opaque (225 of 255), so the scene behind the panel stays faintly visible.
constexpr Color Shade{20 / 255.0f, 14 / 255.0f, 10 / 255.0f, 225 / 255.0f};

/// The definition's icon on the row's image; the image stays off without one, or when it does not load.
void ShowIcon(Image& image, const std::string& path) {
    // An empty path skips the load and the warning, since a definition without an icon is a normal
    // case. A path that fails to load is logged, and the image is switched off, so a sprite left
    // from an earlier refresh does not show.
    std::string error;
    AssetRef<Sprite> art = path.empty() ? AssetRef<Sprite>() : Assets::Load<Sprite>(path, error);
    if (art) image.SetSprite(art.Shared());
    if (!path.empty() && !art) Log::Warning("Market icon {} could not be loaded: {}", path, error);
    image.SetEnabled(bool(art));
}

// Looks the pattern up by key first and fills it in afterwards, so a translation may reorder the
// numbered places: "Level {0}/{1}" with 2 and 5 gives "Level 2/5".
std::string Formatted(std::string_view key, std::string_view fallback, std::vector<FormatArg> args) {
    return TextFormat::Format(Loc::Named(key, fallback), args, Localization::Main().SelectedLocale());
}
}  // namespace

// Creates the objects once and keeps pointers to the parts that change. Prices, levels and the
// balance are left to RefreshShop, and the real safe area to FitSafeArea.
void UpgradeTerminal::Build() {
    SceneObject& shop = PaperUI::MakeCanvas(Owner(), "Market", 1100);
    _shop = &shop;
    // The shade hangs from the canvas and not from the safe area, so it still covers the screen's
    // edges when FitSafeArea shrinks the rest.
    PaperUI::MakePlate(shop, "Shade", {0, 0, 1, 1}, Shade, true);
    _safe = &PaperUI::MakeRect(shop, "Safe Area", {0, 0, 1, 1});
    SceneObject& plate = PaperUI::MakeSheet(*_safe, "Requisitions", {0.09f, 0.07f, 0.82f, 0.86f}, "ui/sheet").Owner();
    // The stencilled band runs over the rows' width; the balance is painted at its right end, and the title
    // keeps to the middle, clear of it.
    _title = &PaperUI::MakeHeading(plate, {0.045f, 0.855f, 0.91f, 0.10f});
    // Spans 0.2 to 0.8 of the band, ending where the balance begins at 0.80.
    _title->Rect()->SetRegion({0.2f, 0.1f, 0.6f, 0.8f});
    SceneObject& band = *_title->Owner().Parent();
    _balance = &PaperUI::MakeText(band, "Balance", {0.80f, 0.1f, 0.18f, 0.8f}, 26, true, TextAlign::Right);
    _balance->SetColor(_title->color);
    for (size_t k = 0; k < ShopItems.size(); ++k) BuildRow(plate, k);
    _closeButton = &PaperUI::MakeButton(plate, "Close", {0.40f, 0.055f, 0.20f, 0.09f});
    _closeLabel = PaperUI::LabelOf(*_closeButton);
    // The handler captures `this`, so the subscription kept in `_clicks` must not outlive the
    // terminal.
    _clicks.Add(_closeButton->onClick.Subscribe([this] { Close(); }));
}

void UpgradeTerminal::BuildRow(SceneObject& plate, size_t index) {
    const UpgradeId id = ShopItems[index];
    // Rows step down by 0.21 and are 0.183 high, which leaves a gap of 0.027. Row 0 starts at 0.62
    // and row 2 at 0.20, just above the Close button, whose top is at 0.145. A fourth row would
    // start at -0.01 and run into that button.
    const UiRect region{0.045f, 0.62f - 0.21f * float(index), 0.91f, 0.183f};
    ShopRow& row = _rows[index];
    row.root = &PaperUI::MakeSheet(plate, std::string(UpgradeName(id)), region, "ui/box").Owner();
    row.icon = &PaperUI::MakePlate(*row.root, "Icon", {0.019f, 0.13f, 0.10f, 0.74f}, {1, 1, 1, 1}, false);
    row.icon->preserveAspect = true;
    row.name = &PaperUI::MakeText(*row.root, "Level", {0.137f, 0.55f, 0.56f, 0.35f}, 26, true);
    row.description = &PaperUI::MakeText(*row.root, "Description", {0.137f, 0.10f, 0.56f, 0.41f}, 20, false);
    row.purchase = &PaperUI::MakeButton(*row.root, "Purchase", {0.72f, 0.19f, 0.255f, 0.62f});
    row.purchaseLabel = PaperUI::LabelOf(*row.purchase);
    // `id` is captured by value because the local is gone by the time the button is clicked.
    _clicks.Add(row.purchase->onClick.Subscribe([this, id] { Buy(id); }));
}

void UpgradeTerminal::RefreshShop() {
    if (!IsOpen() || !_manager || !_economy) return;
    // Read once, so that the balance shown and the affordability of each row rest on the same
    // amount.
    const int64_t balance = _economy->Balance();
    _title->SetText(Loc::Named("upgrade.title", "Market"));
    _balance->SetText(Currency::Plain(balance));
    _closeLabel->SetText(Loc::Named("settings.back", "Back"));
    for (size_t k = 0; k < ShopItems.size(); ++k) RefreshRow(k, balance);
    // Comes after the rows, because they have just changed which buttons are active and can be
    // pressed.
    UIFocus::Refresh();
}

void UpgradeTerminal::RefreshRow(size_t index, int64_t balance) {
    const UpgradeId id = ShopItems[index];
    ShopRow& row = _rows[index];
    const UpgradeLevels& levels = _manager->Levels();
    const UpgradeDefinition* definition = levels.Definition(id);
    // An item without a definition hides its row. The other rows keep their places, so a gap
    // remains.
    row.root->SetActive(definition != nullptr);
    if (!definition) return;
    const int32_t top = std::max<int32_t>(0, definition->MaxLevel());
    row.name->SetText(ItemName(*definition) + "  ·  " +
                      Formatted("upgrade.level", "Level {0}/{1}", {levels.Level(id), top}));
    const std::string name(UpgradeName(id));
    row.description->SetText(Loc::Named("upgrade." + name + ".summary", definition->effectSummary));
    ShowIcon(*row.icon, definition->icon);
    // Off by default; only the branch that finds a cost can turn it on again, so locked and
    // completed items cannot be bought here.
    row.purchase->SetInteractable(false);
    // The requirement is tested before the cost, so a locked item reads "Locked" even when the
    // balance would cover it. Its hint replaces the summary set above.
    if (const std::optional<UpgradeRequirement> needed = levels.UnmetRequirement(id)) {
        const UpgradeDefinition* required = levels.Definition(needed->upgrade);
        const std::string requiredName = required ? ItemName(*required) : std::string(UpgradeName(needed->upgrade));
        row.description->SetText(
            Formatted("upgrade.requires_hint", "Requires {0} level {1}", {requiredName, needed->level}));
        row.purchaseLabel->SetText(Loc::Named("upgrade.locked", "Locked"));
    } else if (const std::optional<int64_t> cost = _manager->NextCost(id)) {
        const std::string price = *cost == 0 ? Loc::Named("upgrade.free", "Free") : Currency::Plain(*cost);
        row.purchaseLabel->SetText(Loc::Named("upgrade.buy", "Requisition") + "  " + price);
        // An exact match is enough: a cost of 500 is open at a balance of 500 and closed at 499. A
        // free item is open at a balance of 0.
        row.purchase->SetInteractable(balance >= *cost);
    } else {
        row.purchaseLabel->SetText(Loc::Named("upgrade.maxed", "Complete"));
    }
}

// Turns the safe area from screen units into fractions of the canvas: on a 2000-wide screen, an
// area at x 100 with width 1800 becomes 0.05 and 0.9. Build must have run first, as `_safe` is
// used unchecked.
void UpgradeTerminal::FitSafeArea() {
    const UiRect safe = UiScreen::SafeArea();
    const IVec2 screen = UiScreen::Size();
    // A screen without a size would divide by zero below. The region is also left alone while
    // neither the area nor the screen has changed.
    if (screen.x <= 0 || screen.y <= 0 || (safe == _viewport && screen == _viewportScreen)) return;
    _viewport = safe;
    _viewportScreen = screen;
    _safe->GetComponent<UiBox>()->SetRegion({safe.x / float(screen.x), safe.y / float(screen.y),
                                             safe.width / float(screen.x), safe.height / float(screen.y)});
}
