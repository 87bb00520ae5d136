#include <gtest/gtest.h>

#include "DocHilfen.h"

using namespace umw;
using namespace umw::test;

TEST(DocLauf, Baut) {
    CumlaufrechenwerkDoc doc;
    kleinerLauf(doc);
    planet(doc, "A", 1e9, 0, 1e20);
    ASSERT_TRUE(doc.laufVorbereiten());
    ASSERT_TRUE(warteAufThread(doc));
    EXPECT_EQ(doc.koerper[0]->ephemeriden->size(), 51u);
}
