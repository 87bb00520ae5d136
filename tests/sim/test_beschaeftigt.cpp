// The busy mark of a document dialog: set while the dialog is open, given back on every way out.

#include <gtest/gtest.h>

#include "sim/Beschaeftigt.h"

using namespace umw;

TEST(Beschaeftigt, GiltBisZumEndeDesBlocksAuchBeiAusnahme) {
    CumlaufrechenwerkDoc doc;
    try {
        const Beschaeftigt b(doc);
        EXPECT_TRUE(doc.beschaeftigt);
        {
            const Beschaeftigt innen(doc);
        }
        EXPECT_TRUE(doc.beschaeftigt);  // the inner one gives the outer mark back
        throw 1;
    } catch (int) {
    }
    EXPECT_FALSE(doc.beschaeftigt);
}
