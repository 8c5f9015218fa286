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
    registry.Add<SoundManager>();
    registry.Add<MusicMomentDirector>();
    registry.Add<MainMenuMusic>();
    registry.Add<MysteryAtmosphere>();
    registry.Add<Radio>();
    registry.Add<RadioTrackGain>();
    registry.Add<Loudspeaker>();
    registry.Add<AmbientSpotEmitter>();
    registry.Add<PotatoHandlingAudio>();
    registry.Add<CartRollingAudio>();
    registry.Add<PhysicsAudioEmitter>();
    registry.Add<SurfaceId>();
    Assets::RegisterRecordLoader<AudioClipHolder>();
    Assets::RegisterRecordLoader<RadioPlaylist>();
    Assets::RegisterRecordLoader<ImpactSoundSet>();
    Assets::RegisterRecordLoader<SurfaceAudioDatabase>();
}
