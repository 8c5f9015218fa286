/*
 * Mirrors the quest manager's active page into the labels and a pool of rows. Events from the
 * manager and the locale only raise flags, and LateFrame acts on them, so several changes between
 * two updates cost one redraw. A structure change rewrites the whole plate, a progress change just
 * the rows. Rows are made on demand, then hidden and reused.
 */
#include "presentation/hud/objective_hud.h"

#include "engine/locale/localization.h"
#include "frame/loc.h"
#include "potatoes/economy/currency.h"
#include "potatoes/peeling/session/peel_session.h"
#include "progression/quests/quest_manager.h"

namespace {
// Consulted only for an objective without a label key of its own; a kind missing from this table
// then gets an empty label.
constexpr std::pair<ObjectiveKind, std::string_view> LabelSuffixes[] = {
    {ObjectiveKind::PeelCount, "peel_count"},
    {ObjectiveKind::SellCount, "sell_count"},
    {ObjectiveKind::EarnMoney, "earn_money"},
    {ObjectiveKind::SackCount, "sack_count"},
    {ObjectiveKind::BucketCarried, "bucket_carried"},
    {ObjectiveKind::UpgradeOwned, "upgrade_owned"},
    {ObjectiveKind::HiddenItemFound, "hidden_item"},
    {ObjectiveKind::MachinePeeled, "machine_peeled"},
    {ObjectiveKind::BossPeeled, "boss_peeled"},
    {ObjectiveKind::SackRipped, "sack_ripped"},
    {ObjectiveKind::PeelStarted, "peel_started"},
    {ObjectiveKind::ZoneReached, "zone_reached"},
    {ObjectiveKind::Flag, "flag"},
    {ObjectiveKind::LetterRead, "letter_read"},
};
}  // namespace

// A SellCount objective without a key, at 3 of 10, looks up "objective.sell_count" and fills it
// with 3, 10 and the item id.
std::string ObjectiveHUD::Label(const QuestObjective& objective, int64_t value) {
    std::string suffix = objective.labelKey;
    for (const auto& [kind, name] : LabelSuffixes) {
        if (suffix.empty() && kind == objective.kind) suffix = name;
    }
    if (suffix.empty()) return {};
    const std::string upgrade(UpgradeName(objective.upgrade));
    const std::string third = objective.kind == ObjectiveKind::UpgradeOwned
                                  ? Loc::Named("upgrade." + upgrade + ".name", upgrade)
                                  : objective.itemId;
    return Loc::Text(Loc::UI("objective." + suffix), {value, objective.target, third});
}

int64_t ObjectiveHUD::MoneyReward(const QuestDefinition& page) {
    int64_t sum = 0;
    for (const QuestReward& reward : page.rewards) {
        if (reward.kind == RewardKind::Money && reward.amount > 0) sum += reward.amount;
    }
    return sum;
}

void ObjectiveHUD::Wake() {
    if (!group) group = GetComponent<UiGroup>() ? GetComponent<UiGroup>() : &Owner().AddComponent<UiGroup>();
    // No manager is bound yet, so this blanks the labels and hides the plate.
    Rebuild();
}

void ObjectiveHUD::Enabled() {
    _locale = Localization::Main().SelectedLocaleChanged().Subscribe([this] { _structureDirty = true; });
    TryBind();
}

void ObjectiveHUD::Disabled() {
    _locale.Reset();
    Unbind();
}

// Called every LateFrame as well as on enabling, so a manager that appears late or is replaced
// gets picked up. An unchanged pointer returns early, which keeps the subscriptions from doubling.
void ObjectiveHUD::TryBind() {
    QuestManager* current = QuestManager::Instance();
    if (current == _quests) return;
    Unbind();
    _quests = current;
    if (!current) return;
    _questEvents.Add(current->ActiveQuestChanged().Subscribe([this] { _structureDirty = true; }));
    _questEvents.Add(current->ProgressChanged().Subscribe([this] { _valuesDirty = true; }));
}

void ObjectiveHUD::Unbind() {
    _questEvents = {};
    _quests = nullptr;
    // Makes the next LateFrame redraw from the new manager, or blank the plate when there is none.
    _structureDirty = true;
}

void ObjectiveHUD::LateFrame() {
    TryBind();
    // Rebuild ends in RefreshValues, which clears the other flag too, so one branch is enough.
    if (_structureDirty)
        Rebuild();
    else if (_valuesDirty)
        RefreshValues();
    if (!group) return;
    const PeelSession* session = PeelSession::Instance();
    const bool peeling = session && session->IsActive();
    // Replaces the 1 or 0 that Rebuild may just have written. Peeling raises no flag here, so its
    // state is read each frame.
    group->SetAlpha(!_quests || !_quests->ActiveQuest() ? 0.0f : peeling ? peelModeAlpha : 1.0f);
}

void ObjectiveHUD::Rebuild() {
    _structureDirty = false;
    const QuestDefinition* page = _quests ? _quests->ActiveQuest() : nullptr;
    if (group) group->SetAlpha(page ? 1.0f : 0.0f);
    if (Text* title = titleText.Get()) title->SetText(page ? page->Title() : std::string());
    // The index counts from 0: the first of five pages is filled in as 1 and 5.
    if (Text* counter = pageText.Get())
        counter->SetText(page ? Loc::Text(Loc::UI("quest.page"), {_quests->ActiveIndex() + 1, _quests->PageCount()})
                              : std::string());
    if (Text* reward = rewardText.Get()) {
        const int64_t sum = page ? MoneyReward(*page) : 0;
        reward->SetText(sum > 0 ? Loc::Text(Loc::UI("hud.objective_reward"), {Currency::Plain(sum)}) : std::string());
        reward->Owner().SetActive(sum > 0);
    }
    RefreshValues();
}

// Objectives and rows are counted apart because finished objectives take no row. With objective 0
// done and 1 and 2 open, objective 1 lands in row 0 and is emphasised; objective 2 gets row 1 only
// if showPendingCompact is on.
void ObjectiveHUD::RefreshValues() {
    _valuesDirty = false;
    const QuestDefinition* page = _quests ? _quests->ActiveQuest() : nullptr;
    if (!page || !container || !rowTemplate) return HideRowsFrom(0);
    size_t shown = 0;
    for (size_t i = 0; i < page->objectives.size(); ++i) {
        if (_quests->IsObjectiveDone(int32_t(i))) continue;
        const QuestObjective& objective = page->objectives[i];
        ObjectiveRow* row = RowAt(shown);
        if (!row) break;
        const int64_t progress = _quests->GetProgress(int32_t(i));
        // A target of 0 or less gives an empty bar instead of a division by zero. Progress past
        // the target, such as 12 of 10, gives 1.2 here and is clamped by the row.
        const float fill = objective.target <= 0 ? 0.0f : float(double(progress) / double(objective.target));
        row->Apply(Label(objective, progress), fill, false);
        row->SetEmphasized(shown == 0);
        row->Owner().SetActive(true);
        ++shown;
        if (!showPendingCompact) break;
    }
    // Clears rows left over from a longer page or from objectives finished since.
    HideRowsFrom(shown);
}

// RefreshValues asks for rows in order from 0, so a missing index is always the next one and
// push_back puts the row exactly there. Null, when no row could be made from the template, ends
// the caller's loop.
ObjectiveRow* ObjectiveHUD::RowAt(size_t index) {
    if (index < _rows.size()) return _rows[index];
    SceneObject* made = Templates::Instantiate(*rowTemplate, container.Get());
    ObjectiveRow* row = made ? made->GetComponent<ObjectiveRow>() : nullptr;
    if (!row) return nullptr;
    made->SetName("ObjectiveRow_" + std::to_string(index));
    _rows.push_back(row);
    return row;
}

void ObjectiveHUD::HideRowsFrom(size_t index) {
    for (size_t i = index; i < _rows.size(); ++i) _rows[i]->Owner().SetActive(false);
}
