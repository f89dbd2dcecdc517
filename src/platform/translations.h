#pragma once
// Qt's own texts that a player sees (a text box's context menu, the standard
// dialogs) in Spanish, from the Qt translations the system installs.

namespace platform {

// Loads them into the running application once; false when they are not installed.
bool installSpanishTranslations();

}  // namespace platform
