#include "journey_fixture.h"

#include "forms/std_controls.h"
#include "windows/guided/form48.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"

#include <gtest/gtest.h>
#include <iostream>

namespace journeys {
namespace {

using journey::Driver;
using journey::Journey;

using FirstDayTest = JourneyTest;

TEST_F(FirstDayTest, Explore) {
    startProgram();
    auto d = driver("explore");
    d.run([](Driver& d) -> Journey {
        d.step("main");
        d.menu(*Form1, {"File", "New Quote/Job..."});
        co_await d.shown(*Form1b);
        d.step("job window");
        d.type(*Form1b->Edit2, "Corner Bakery");
        d.type(*Form1b->Edit23, "Ann");
        d.type(*Form1b->Edit4, "555 0101");
        co_await d.idle();
        d.step("typed");
        d.click(*Form1b->Button15);
        co_await d.shown(*Form48);
        d.type(*Form48->ComboBox40, "1000");
        d.type(*Form48->ComboBox42, "2000");
        d.type(*Form48->ComboBox43, "5000");
        co_await d.idle();
        for (int k = 0; k < 25 && !Form48->Panel15->Visible(); ++k) {
            d.step(QStringLiteral("guided %1").arg(k));
            d.click(*Form48->Button1);
            co_await d.idle();
            co_await d.until([] { return true; }, "x", 1000, true);
            while (Driver::boxShowing()) {
                std::cerr << "BOX at " << k << ": " << d.boxText().toStdString() << "\n";
                d.answer("OK");
                co_await d.idle();
            }
        }
        d.step("cost");
        for (auto* c : {Form48->ComboBox41, Form48->ComboBox1, Form48->ComboBox2, Form48->ComboBox64}) {
            std::cerr << c->Name() << ":";
            for (int i = 0; i < c->Items().Count(); ++i) std::cerr << " [" << c->Items()[i] << "]";
            std::cerr << "\n";
        }
        std::cerr << "PRICES " << Form48->Edit_e14->Text() << "\n";
        d.click(*Form48->Button17);
        co_await d.box();
        std::cerr << "CANCEL BOX " << d.boxText().toStdString() << "\n";
        d.answer("Yes");
        co_await d.hidden(*Form48);
        d.step("after");
    });
}

}  // namespace
}  // namespace journeys
