/*
 * Makes the letter components known to the registry it is given, and registers a loader for
 * LetterPaper, which is a record asset and not a component.
 */
#include "progression/letters/data_only/declared_letters.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/record_asset.h"
#include "progression/letters/data_only/letter_road.h"

void RegisterDeclaredLetters(ComponentRegistry& registry) {
    registry.Declare<LetterEnvelope>();
    registry.Declare<LetterOpeningSession>();
    registry.Declare<LetterSheet>();
    registry.Declare<LetterBoard>();
    registry.Declare<PaperNote>();
    registry.Declare<ReadingLight>();
    Assets::RegisterRecordLoader<LetterPaper>();
}
