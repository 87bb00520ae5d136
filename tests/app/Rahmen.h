/*
 * Gives the GUI tests a main window whose dialogs and message boxes never block. TestRahmen builds
 * a CMainFrame over a temporary program folder and replaces its message, question and file-choice
 * hooks with lambdas that record the text and return preset answers. imDialog reaches a modal
 * dialog by queuing a zero-delay timer before the command runs, so its callback runs inside the
 * dialog's own event loop.
 */
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/CMainFrame.h"

// A main window for tests: no real dialog opens; messages and questions are recorded.
struct TestRahmen {
    QTemporaryDir ordner;
    std::unique_ptr<umw::app::CMainFrame> f;
    QStringList meldungen;
    QStringList fragen;
    // Every question gets this button, No unless a test sets another one first.
    QMessageBox::StandardButton antwort = QMessageBox::No;
    QString gewaehlteDatei;
    int dialoge = 0;

    explicit TestRahmen(const QString& programmOrdner = {}) {
        umw::app::CMainFrame::Optionen o;
        o.programmOrdner = (programmOrdner.isEmpty() ? ordner.path() : programmOrdner).toStdString();
        o.konfigurationSchreiben = false;
        o.rahmenZustandLaden = false;
        f = std::make_unique<umw::app::CMainFrame>(o);
        f->meldung = [this](QMessageBox::Icon, const QString&, const QString& text) { meldungen << text; };
        f->frage = [this](const QString& text) {
            fragen << text;
            return antwort;
        };
        f->dateiWahl = [this](const umw::app::DateiDialog&) {
            ++dialoge;
            return gewaehlteDatei;
        };
        f->resize(1200, 800);
        f->show();
    }

    QString datei(const QString& name, const QByteArray& inhalt) const {
        const QString pfad = ordner.filePath(name);
        QFile d(pfad);
        d.open(QIODevice::WriteOnly);
        d.write(inhalt);
        return pfad;
    }
};

// Runs fn on the modal dialog of type D the next command opens, then lets the command go on.
template <typename D>
void imDialog(std::function<void(D&)> fn) {
    // The zero-delay shot fires only once an event loop runs, which is the modal dialog's exec, so
    // imDialog must be called before the command that opens the dialog; a failing QVERIFY leaves
    // only this lambda.
    QTimer::singleShot(0, [fn] {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        QVERIFY(d != nullptr);
        fn(*d);
    });
}
