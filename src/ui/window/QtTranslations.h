// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

// Qt's own texts in German: the text field's context menu, --help, the command line's errors.
// The program's texts are German whatever the user's locale, so Qt's are too; a mixed program
// would be worse than one in a language the user did not choose.
namespace QtTranslations {

// Loads qtbase_de.qm from Qt's translations folder (Debian: qt6-translations-l10n) and installs
// it in the application, which owns it. Returns false, and leaves Qt's English, where the file
// is missing. Cheap: the catalogue is mapped, not read, and looked up only when a text is shown.
bool installGerman(QCoreApplication &app);

} // namespace QtTranslations
