#include "CliCommands.h"

#include "LogFromJson.h"
#include "LogToJson.h"
#include "data/TresslinDoc.h"
#include "platform/core/MessageBox.h"

#include <QFile>

namespace {

// Collects what the open and save steps would show in the warning box instead of showing it.
class MessageCapture {
public:
    MessageCapture()
        : m_previous(SetMessageBoxSink([this](const QString& text, unsigned) {
              m_messages.append(text);
              return IDOK;
          })) {}
    ~MessageCapture() { SetMessageBoxSink(std::move(m_previous)); }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    QByteArray Text() const { return (m_messages.join(u'\n') + u'\n').toUtf8(); }

private:
    MessageBoxSink m_previous;
    QStringList m_messages;
};

// The document owns its records only as far as DeleteContents goes.
struct DocumentGuard {
    CTresslinDoc& doc;
    ~DocumentGuard() { doc.DeleteContents(); }
};

const char usage[] = "usage: tresslin-cli json FILE.log\n"
                     "       tresslin-cli build FILE.json OUT.log\n";

} // namespace

int RunJson(const QString& logPath, QByteArray& out, QByteArray& err) {
    CTresslinDoc doc;
    DocumentGuard guard{doc};
    MessageCapture messages;
    if (!doc.OnOpenDocument(logPath)) {
        err += messages.Text();
        return exitRefused;
    }
    out += LogToJson(doc);
    return doc.m_bDamaged ? exitDamaged : exitWhole;
}

int RunBuild(const QString& jsonPath, const QString& logPath, QByteArray& err) {
    QFile file(jsonPath);
    if (!file.open(QIODevice::ReadOnly)) {
        err += (jsonPath + QStringLiteral(": ") + file.errorString() + u'\n').toUtf8();
        return exitRefused;
    }
    CTresslinDoc doc;
    DocumentGuard guard{doc};
    QString error;
    if (!LogFromJson(file.readAll(), doc, error)) {
        err += (jsonPath + QStringLiteral(": ") + error + u'\n').toUtf8();
        return exitRefused;
    }
    MessageCapture messages;
    if (!doc.OnSaveDocument(logPath)) {
        err += messages.Text();
        return exitRefused;
    }
    return exitWhole;
}

int RunCli(const QStringList& args, QByteArray& out, QByteArray& err) {
    if (args.size() == 2 && args[0] == u"json")
        return RunJson(args[1], out, err);
    if (args.size() == 3 && args[0] == u"build")
        return RunBuild(args[1], args[2], err);
    err += usage;
    return exitRefused;
}
