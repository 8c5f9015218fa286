// The body of a version-43 save file: the whole shift as 32 items in a fixed order, from directly
// behind the summary name to the end of the file. Every item is always there; a flag inside an item
// says whether the values behind it follow.
#pragma once

#include "persistence/saves/byte_reader.h"
#include "persistence/saves/byte_writer.h"
#include "persistence/saves/save_snapshot.h"

namespace SaveV43Body {

/// Items 1 to 32 of `snapshot`; a value that the format cannot hold fails the writer.
void Write(ByteWriter& writer, const SaveSnapshot& snapshot);
/// Items 1 to 32 into a snapshot fresh from its constructor; a failure stays in the reader.
void Read(ByteReader& reader, SaveSnapshot& snapshot);

}  // namespace SaveV43Body
