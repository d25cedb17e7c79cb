// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "model/GameState.h"
#include "platform/Application.h"
#include "ui/StartupError.h"
#include "ui/Unit1.h"

#include <QtTest>

// Starts the main form on its embedded picture with one pixel bit flipped, and expects the
// constructor to throw before the cube is marked ready.
class BadPictureTest : public QObject {
    Q_OBJECT
private slots:
    void aChangedPictureStopsStartUp() {
        ResetGameState();
        TApplication application;
        Application = &application;
        QByteArray picture = TForm1::EmbeddedPicture();
        QVERIFY(picture.size() > 58806);
        picture[1000] = static_cast<char>(picture[1000] ^ 0x10);
        QVERIFY_THROWS_EXCEPTION(StartupError, TForm1 form(picture));
        QVERIFY(!GameState.CubeReady);
        // The global must not outlive the local application it points to.
        Application = nullptr;
    }
};

QTEST_MAIN(BadPictureTest)
#include "BadPictureTest.moc"
