/*
 * Makes the data-only sound types known to the engine in two groups: components go to the
 * registry, and records held in asset files get a loader. It creates no objects and plays nothing.
 */
#include "presentation/sound/data_only/declared_sound.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/record_asset.h"
#include "presentation/sound/data_only/ambient_spot_emitter.h"
#include "presentation/sound/data_only/audio_clip_bag.h"
#include "presentation/sound/data_only/cart_rolling_audio.h"
#include "presentation/sound/data_only/loudspeaker.h"
#include "presentation/sound/data_only/main_menu_music.h"
#include "presentation/sound/data_only/music_moment_director.h"
#include "presentation/sound/data_only/mystery_atmosphere.h"
#include "presentation/sound/data_only/physics_audio_emitter.h"
#include "presentation/sound/data_only/potato_handling_audio.h"
#include "presentation/sound/data_only/radio.h"
#include "presentation/sound/data_only/radio_track_gain.h"
#include "presentation/sound/data_only/simple_audio_handler.h"
#include "presentation/sound/data_only/sound_manager.h"
#include "presentation/sound/data_only/surface_id.h"

void RegisterDeclaredSound(ComponentRegistry& registry) {
    // SoundManager3D has no line of its own because SoundManager holds it by value and lists it
    // among its authored fields.
    registry.Declare<SoundManager>();
    registry.Declare<MusicMomentDirector>();
    registry.Declare<MainMenuMusic>();
    registry.Declare<MysteryAtmosphere>();
    registry.Declare<Radio>();
    registry.Declare<RadioTrackGain>();
    registry.Declare<Loudspeaker>();
    registry.Declare<AmbientSpotEmitter>();
    registry.Declare<PotatoHandlingAudio>();
    registry.Declare<CartRollingAudio>();
    registry.Declare<PhysicsAudioEmitter>();
    registry.Declare<SurfaceId>();
    // These four are not components; other types reach them through AssetRef, hence a loader in
    // place of Declare.
    Assets::RegisterRecordLoader<AudioClipHolder>();
    Assets::RegisterRecordLoader<RadioPlaylist>();
    // Needed by the next type too: a SurfaceAudioDatabase refers to its impact sets as assets, and
    // PhysicsAudioEmitter refers to the database.
    Assets::RegisterRecordLoader<ImpactSoundSet>();
    Assets::RegisterRecordLoader<SurfaceAudioDatabase>();
}
