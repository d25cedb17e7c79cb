// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// A keyboard pick dropped by something other than a key is said too: a mouse press, and the
// automatic rotation turning its side out of sight.
#include "KeyFixture.h"

#include "model/Turns.h"

#include <QtTest>

namespace {

const QString Dropped = QString::fromUtf8("Choix annulé.");
const QString Hidden = QString::fromUtf8("Choix annulé, sa face est cachée.");

} // namespace

class PickDropSpeechTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        CreateGame();
        ShowMainWindow();
        // Not solved, so that no pick can win the game.
        Form1->DoMove({}, {}, SideTurn(1, true));
        Form1->PaintCube();
    }
    void cleanup() { DestroyGame(); }

    // The press of a drag drops the pick and says so before the drag goes on.
    void aMousePressDropsThePickAloud() {
        QVERIFY(MoveCursorTo(41));
        Key(Qt::Key_Space);
        QVERIFY(Form1->KeyPick().Z != 0);
        const QPoint from = StickerCentre(44), to = StickerCentre(45);
        QTest::mousePress(Form1, Qt::LeftButton, {}, from);
        QCOMPARE(int(Form1->KeyPick().Z), 0);
        QVERIFY2(Form1->SpokenLine().startsWith(Dropped + " Face "),
                 qPrintable(Form1->SpokenLine()));
        QTest::mouseMove(Form1, to);
        QTest::mouseRelease(Form1, Qt::LeftButton, {}, to);
        QVERIFY(Form1->Annuller1->isEnabled()); // the drag turned its layer all the same
    }

    // The automatic rotation takes the picked sticker's side away: the drop is said at once.
    void theAutomaticRotationDropsAHiddenPickAloud() {
        QVERIFY(MoveCursorTo(2)); // on the top side, which the rotation takes away
        Key(Qt::Key_Space);
        QVERIFY(Form1->KeyPick().Z != 0);
        Form1->automatique->trigger();
        QVERIFY(Form1->automatique->isChecked());
        int ticks = 0;
        for (; ticks < 720 && Form1->KeyPick().Z != 0; ++ticks)
            Form1->Timer1Timer();
        QVERIFY2(Form1->KeyPick().Z == 0, "the rotation never took the pick out of sight");
        QVERIFY2(Form1->SpokenLine().startsWith(Hidden), qPrintable(Form1->SpokenLine()));
    }
};

QTEST_MAIN(PickDropSpeechTest)
#include "PickDropSpeechTest.moc"
