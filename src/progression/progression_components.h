// The components and content assets of the progression area: quests, the market and letters.
#pragma once

class ComponentRegistry;

void RegisterProgressionComponents(ComponentRegistry& registry);
/// The loaders of quest pages and chains, letters, hidden items and the story's timeline.
void RegisterProgressionAssets();
