#include "potatoes/potatoes_components.h"

#include "engine/scene/assets.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/content_files.h"
#include "engine/scene/field_readers.h"
#include "potatoes/economy/economy_manager.h"
#include "potatoes/economy/potato_price_config.h"
#include "potatoes/economy/potato_tracker.h"
#include "potatoes/economy/upgrade_manager.h"

#include <memory>

namespace {
/// Loads a tuning file whose top level is the fields of one record; every mistake fails the load.
template <typename T>
void RegisterRecordLoader() {
    Assets::RegisterLoader<T>([](const std::string& path, std::string& error) -> std::shared_ptr<T> {
        std::string text;
        if (!ContentFiles::ReadText(path, text, error)) return nullptr;
        const ContentValue root = ContentValue::Parse(text, error);
        if (!error.empty()) {
            error = path + ": " + error;
            return nullptr;
        }
        auto record = std::make_shared<T>();
        LoadContext context(path);
        ReadFields(root, *record, context);
        if (!context.Failed()) return record;
        for (const std::string& message : context.Errors()) error += (error.empty() ? "" : "; ") + message;
        return nullptr;
    });
}
}  // namespace

void RegisterPotatoesComponents(ComponentRegistry& registry) {
    registry.Add<EconomyManager>();
    registry.Add<UpgradeManager>();
    registry.Add<PotatoTracker>();
}

void RegisterPotatoesAssets() {
    RegisterRecordLoader<PotatoPriceConfig>();
    RegisterRecordLoader<UpgradeCatalog>();
}
