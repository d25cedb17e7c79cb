// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// Keyboard play as a screen reader follows it: the stickers are children of the main window,
// the one under the cursor takes the focus, and every step is said as a focus change.
#include "KeyFixture.h"

#include "model/Turns.h"

#include <QAccessible>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <vector>

namespace {

// What holds the accessible focus after each key, as a screen reader would find it.
struct Spoken {
    QAccessibleInterface* object;
    QString name;
};
std::vector<Spoken> Heard;

void Note() {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Form1);
    QAccessibleInterface* focus = window ? window->focusChild() : nullptr;
    if (focus && window->indexOfChild(focus) >= 0 && focus->parent() == window &&
        focus->state().focused)
        Heard.push_back({focus, focus->text(QAccessible::Name)});
    else
        Heard.push_back({nullptr, QString()});
    // The line the window last sent is the focused object's name.
    QCOMPARE(Form1->SpokenLine(), Heard.back().name);
}

void Say(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Key(key, modifiers);
    Note();
}

bool Walk(int number) {
    const bool there = MoveCursorTo(number);
    Note();
    return there;
}

QString Last() {
    return Heard.empty() ? QString() : Heard.back().name;
}

} // namespace

class KeySpeechTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        CreateGame();
        ShowMainWindow();
        // Not solved: a refused pick on a solved cube would win the game. The back side
        // turned leaves the sides in sight their middles.
        Form1->DoMove({}, {}, SideTurn(1, true));
        Form1->PaintCube();
        Heard.clear();
    }
    void cleanup() { DestroyGame(); }

    // The cursor's sticker takes the focus itself: a child of the window, named as said,
    // focused, where the sticker is drawn.
    void theCursorsStickerTakesTheFocus() {
        QVERIFY(Walk(28));
        QVERIFY(!Heard.empty());
        const Spoken& s = Heard.back();
        QCOMPARE(s.name, QString::fromUtf8("Face magenta, rangée 2, colonne 2 : magenta"));
        QVERIFY(s.object->state().focused);
        QCOMPARE(s.object->role(), QAccessible::ListItem);
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Form1);
        QCOMPARE(window->focusChild(), s.object);
        const QPoint centre = Form1->mapToGlobal(StickerCentre(28));
        QVERIFY(s.object->rect().contains(centre));
        // Every sticker in sight is a child of the window, by its name.
        int named = 0;
        for (int i = 0; i < window->childCount(); ++i)
            named += window->child(i)->text(QAccessible::Name).startsWith("Face ");
        QCOMPARE(named, 27);
    }

    // Each step, said in a few words before the sticker under the cursor.
    void everyStepIsSaid() {
        QVERIFY(Walk(28));
        const QString at28 = QString::fromUtf8("Face magenta, rangée 2, colonne 2 : magenta");
        Say(Qt::Key_Space);
        QCOMPARE(Last(), QString::fromUtf8("Choisie. ") + at28); // the word once
        // Away and back: the pick is said with the sticker.
        Say(Qt::Key_Up);
        Say(Qt::Key_Down);
        QCOMPARE(Last(), at28 + ", choisie");
        Say(Qt::Key_Space);
        QCOMPARE(Last(), QString::fromUtf8("Choix annulé. ") + at28);
        Say(Qt::Key_Space);
        Say(Qt::Key_Escape);
        QCOMPARE(Last(), QString::fromUtf8("Choix annulé. ") + at28);
        // Every line moves the focus, so that a screen reader speaks it, also a line said
        // twice in a row (the edge, reached and tried again).
        for (int i = 0; i < 5; ++i)
            Say(Qt::Key_Up);
        const std::size_t n = Heard.size();
        QVERIFY2(Heard[n - 1].name.startsWith(QString::fromUtf8("Bord. ")), qPrintable(Last()));
        QCOMPARE(Heard[n - 1].name, Heard[n - 2].name);
        for (std::size_t i = 1; i < n; ++i)
            QVERIFY(Heard[i].object != Heard[i - 1].object);
    }

    void refusedPicksSayWhy() {
        QVERIFY(Walk(28));
        Say(Qt::Key_Space);
        QVERIFY(Walk(2)); // another side
        Say(Qt::Key_Space);
        QVERIFY2(Last().startsWith(QString::fromUtf8("Refusé, pas la même face. Face ")),
                 qPrintable(Last()));
        QCOMPARE(int(Form1->KeyPick().Z), 0);
        QVERIFY(Walk(44));
        Say(Qt::Key_Space);
        QVERIFY(Walk(34)); // the same side, neither row nor column
        Say(Qt::Key_Space);
        QVERIFY2(Last().startsWith(QString::fromUtf8("Refusé, ni même rangée ni même colonne. ")),
                 qPrintable(Last()));
    }

    // Two stickers of one cubie are two stickers: the second on the side beside is refused.
    void theSameCubieOnAnotherSideIsAnotherSticker() {
        QVERIFY(Walk(41));
        Say(Qt::Key_Space);
        Say(Qt::Key_Left); // over the edge: 40, on the same corner cubie
        QCOMPARE(int(Form1->KeyCursor().Facelet), 40);
        Say(Qt::Key_Space);
        QVERIFY2(Last().startsWith(QString::fromUtf8("Refusé, pas la même face. ")),
                 qPrintable(Last()));
    }

    // A turn says the line that turned and the colour the first pick shows now.
    void aTurnSaysWhatTurned() {
        QVERIFY(Walk(41));
        const QRegularExpression place(QString::fromUtf8("rangée ([1-3]), colonne ([1-3])"));
        const QRegularExpressionMatch first = place.match(Last());
        QVERIFY(first.hasMatch());
        Say(Qt::Key_Space);
        QVERIFY(Walk(53));
        const QRegularExpressionMatch second = place.match(Last());
        QVERIFY(second.hasMatch());
        Say(Qt::Key_Space);
        const bool row = first.captured(1) == second.captured(1);
        QVERIFY(row || first.captured(2) == second.captured(2));
        const int number = (row ? first.captured(1) : first.captured(2)).toInt();
        const TFaceletRef at41 = *FindFace(
            GameState.Cube, [](const TCubie&, const TFaceletRef& f) { return f.Facelet == 41; });
        // The colour by its name in the README's words, from the tests' own colour table.
        const std::pair<TColor, const char*> names[] = {{0xFFFF00, "cyan"},  {0xF0FBFF, "blanc"},
                                                        {0x0000FF, "rouge"}, {0xFF00FF, "magenta"},
                                                        {0x00FFFF, "jaune"}, {0xFF0000, "bleu"}};
        const TColor shown = GameState.Cube[at41.Z][at41.Y][at41.X].Colors[at41.Face];
        QString colour;
        for (const auto& [c, name] : names)
            if (c == shown)
                colour = QString::fromUtf8(name);
        QVERIFY(!colour.isEmpty());
        const QString news =
            QString::fromUtf8("Tourné, %1 %2 ; la première choisie montre %3.")
                .arg(row ? QString::fromUtf8("rangée") : QString::fromUtf8("colonne"))
                .arg(number)
                .arg(colour);
        QVERIFY2(Last().startsWith(news + " Face "), qPrintable(Last()));
        QVERIFY(Form1->Annuller1->isEnabled());
    }

    void theDragModesSayTheirMoves() {
        Form1->pivoterall1->trigger();
        Say(Qt::Key_Right);
        QCOMPARE(Last(), QString::fromUtf8("Vue tournée."));
        Form1->deplacercub1->trigger();
        Say(Qt::Key_Down);
        QCOMPARE(Last(), QString::fromUtf8("Fenêtre déplacée."));
    }

    // A pick whose side turns away is dropped and said so; the next Space picks at once.
    void aPickTurnedOutOfSightIsDropped() {
        QVERIFY(Walk(2)); // on the top side, which a turn about x takes away
        Say(Qt::Key_Space);
        Form1->pivoterall1->trigger();
        for (int i = 0; i < 72 && Form1->KeyPick().Z != 0; ++i)
            Say(Qt::Key_Down);
        QCOMPARE(int(Form1->KeyPick().Z), 0);
        QVERIFY(std::any_of(Heard.begin(), Heard.end(), [](const Spoken& s) {
            return s.name == QString::fromUtf8("Vue tournée. Choix annulé, sa face est cachée.");
        }));
        Form1->pivoterall1->trigger();
        Say(Qt::Key_Space);
        Say(Qt::Key_Space);
        QVERIFY(Form1->KeyPick().Z != 0);
    }
};

QTEST_MAIN(KeySpeechTest)
#include "KeySpeechTest.moc"
