/*
 * Plays a sound on submit through an audio source found among the parents or kept on the object
 * itself.
 */
#include "morvana/ui/feedback/PlaySoundOnClick.h"

#include "engine/ui/widgets/Selectable.h"

using namespace Engine;

namespace Morvana {

void PlaySoundOnClick::OnSubmit() {
    Object& object = GetObject();
    AudioSource* source =
        searchAudioSourceInParent ? object.GetInParents<AudioSource>() : &object.GetOrAdd<AudioSource>();
    // An object without a Selectable counts as interactable. A search in the parents that finds no
    // source leaves the click silent.
    const Selectable* selectable = Get<Selectable>();
    if (source && sound && (!selectable || selectable->Interactable()))
        source->PlayOneShot(sound);
}

void PlaySoundOnClick::Describe(Type<PlaySoundOnClick>& type) {
    type.Setting("sound", &PlaySoundOnClick::sound)
        .Setting("searchAudioSourceInParent", &PlaySoundOnClick::searchAudioSourceInParent);
}

} // namespace Morvana
