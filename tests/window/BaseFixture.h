#pragma once
// A small interpretation database for the window tests, written with the SQLite C API:
// 22 arcanum sentences, 462 pair records and a few theme records, with made-up texts, so the
// window's tests never depend on the real texts.

#include <QString>

// Writes <dossier>/bdvel.db. Arcanum i's sentence is "arcanum i".
void EcritBaseFixture(const QString& dossier);
