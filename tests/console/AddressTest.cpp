#include "memapi/CSimpleNotifier.h"
#include "tests/support/Meters.h"

using ConsoleAddressTest = ConsoleTest;

TEST_F(ConsoleAddressTest, ANotifierFollowsItsCell)
{
    CSimpleNotifier notifier;
    notifier.setNamedAddress("FEkInputFader/kFader;18FEkMixFader/kFader");
    int heard = -1;
    QObject::connect(&notifier, &CSimpleNotifier::valueChanged, [&](int value) { heard = value; });
    bind(notifier, 66);
    EXPECT_EQ(heard, 823);
    set("kMixFader/kFader", 2, 100);
    EXPECT_EQ(heard, 100);
}
