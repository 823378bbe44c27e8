// The settings file between the shared state and both performance pages' controls.
#pragma once

#include "base/file_io.h"
#include "base/settings_file.h"

// What the writer puts into the file, taken from the shared state and both pages' controls. Like the
// writer it sets `SheetNumber` to 1 and stores `UseProposedWeight`, `TOAntiIceSaved`, `RudderBoost`,
// `TOAprSaved` and `TOAntiSkidSaved` from the takeoff page's controls. A page that is not loaded is not
// loaded for this: its lines keep what the file holds.
SettingsImage CollectSettings();

// Writes the settings file whole from the pages, through the platform's file-system service. Any outcome
// but Ok says why it could not be written (TooLarge: past what the reader takes); the old file is then as
// it was. Shows no message.
FileOutcome WriteSettings();
// As WriteSettings, also handing back what it wrote (or tried to write).
FileOutcome WriteSettings(SettingsImage& written);

// Reads the settings file into the shared state and both pages (loading a page that is not loaded); a
// missing or unreadable file gives the defaults, a short one applies what it holds.
void ReadSettings();

// Applies what a read found: the shared members, then the takeoff page's boxes and choices, then the
// landing page's (each choice through its page's handler, as a user's choice), then the airport texts.
void ApplySettings(const SettingsRead& read);
