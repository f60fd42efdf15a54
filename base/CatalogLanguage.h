// Which of the programs' catalogs the texts are shown from.
#pragma once

#include <QString>

// The language of the program's catalog asked first ("ja", "zh_TW"), as its file names it;
// empty when none is installed and the texts show as written.
QString CatalogLanguage();
