#include "engine/prefs/PrefsFrameHooks.h"

#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"

namespace engine {
namespace {
void CommitPending() {
    PreferenceStore& store = PlayerPrefs::Store();
    if (store.HasPendingWrites())
        store.Commit();
}
// A paused or quitting game may not get another chance: wait for a busy file.
void FlushPending() {
    PreferenceStore& store = PlayerPrefs::Store();
    if (store.HasPendingWrites())
        store.Flush();
}
}  // namespace

void CommitPreferencesWithFrames(Runtime& runtime) {
    runtime.AddFrameEndHook(CommitPending);
    runtime.AddPauseHook([](bool) { FlushPending(); });
    runtime.AddQuitHook(FlushPending);
}

}  // namespace engine
