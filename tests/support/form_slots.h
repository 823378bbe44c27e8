// Unloading forms after a test, whichever of them the test happened to load.
#pragma once

#include "ui/form.h"

// Unloads the one instance of form T when it is loaded; asking does not load it.
template <class T> void UnloadIfLoaded() {
    if (T* form = ui::FormSlot<T>::Peek()) form->Unload();
}
