// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/PrintQueue.h"

#include <cups/cups.h>

#include <QLibrary>
#include <QStringList>

#include <memory>

namespace PrintQueue {

namespace {

constexpr int answerWithinMs = 3000;

// The print system's library, loaded when a job first goes to a queue: with what it loads in turn
// (encryption, Kerberos, service discovery) it is some megabytes that a start without printing
// need not hold.
struct Cups {
    decltype(&cupsAddOption) addOption = nullptr;
    decltype(&cupsDoRequest) doRequest = nullptr;
    decltype(&cupsEncryption) encryption = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsFreeOptions) freeOptions = nullptr;
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsLastErrorString) lastErrorString = nullptr;
    decltype(&cupsPrintFile2) printFile2 = nullptr;
    decltype(&cupsServer) server = nullptr;
    decltype(&cupsUser) user = nullptr;
    decltype(&httpClose) close = nullptr;
    decltype(&httpConnect2) connect2 = nullptr;
    decltype(&ippAddString) addString = nullptr;
    decltype(&ippAddStrings) addStrings = nullptr;
    decltype(&ippDelete) deleteIpp = nullptr;
    decltype(&ippFindAttribute) findAttribute = nullptr;
    decltype(&ippGetCount) getCount = nullptr;
    decltype(&ippGetInteger) getInteger = nullptr;
    decltype(&ippGetStatusCode) getStatusCode = nullptr;
    decltype(&ippGetString) getString = nullptr;
    decltype(&ippNewRequest) newRequest = nullptr;
    decltype(&ippPort) port = nullptr;
    QString error; // why the library could not be loaded; empty when it was
};

template <class F> bool Resolve(QLibrary& library, F& fn, const char* name) {
    fn = reinterpret_cast<F>(library.resolve(name));
    return fn != nullptr;
}

Cups Load() {
    Cups cups;
    QLibrary library(QStringLiteral("cups"), 2);
    if (!library.load()) {
        cups.error = library.errorString();
        return cups;
    }
    const bool bAll = Resolve(library, cups.addOption, "cupsAddOption") &&
                      Resolve(library, cups.doRequest, "cupsDoRequest") &&
                      Resolve(library, cups.encryption, "cupsEncryption") &&
                      Resolve(library, cups.freeDests, "cupsFreeDests") &&
                      Resolve(library, cups.freeOptions, "cupsFreeOptions") &&
                      Resolve(library, cups.getNamedDest, "cupsGetNamedDest") &&
                      Resolve(library, cups.getOption, "cupsGetOption") &&
                      Resolve(library, cups.lastErrorString, "cupsLastErrorString") &&
                      Resolve(library, cups.printFile2, "cupsPrintFile2") &&
                      Resolve(library, cups.server, "cupsServer") &&
                      Resolve(library, cups.user, "cupsUser") &&
                      Resolve(library, cups.close, "httpClose") &&
                      Resolve(library, cups.connect2, "httpConnect2") &&
                      Resolve(library, cups.addString, "ippAddString") &&
                      Resolve(library, cups.addStrings, "ippAddStrings") &&
                      Resolve(library, cups.deleteIpp, "ippDelete") &&
                      Resolve(library, cups.findAttribute, "ippFindAttribute") &&
                      Resolve(library, cups.getCount, "ippGetCount") &&
                      Resolve(library, cups.getInteger, "ippGetInteger") &&
                      Resolve(library, cups.getStatusCode, "ippGetStatusCode") &&
                      Resolve(library, cups.getString, "ippGetString") &&
                      Resolve(library, cups.newRequest, "ippNewRequest") &&
                      Resolve(library, cups.port, "ippPort");
    if (!bAll) {
        cups = Cups();
        cups.error = library.errorString();
    }
    return cups;
}

// The library once loaded, for the rest of the run; without its functions (and why, in `error`)
// when it cannot be.
const Cups& Library() {
    static const Cups cups = Load();
    return cups;
}

struct HttpClose {
    void operator()(http_t* http) const { Library().close(http); }
};
struct IppDelete {
    void operator()(ipp_t* ipp) const { Library().deleteIpp(ipp); }
};

QString Text(const char* text) {
    return text ? QString::fromUtf8(text) : QString();
}

QString AttributeText(ipp_t* response, const char* name) {
    const Cups& cups = Library();
    ipp_attribute_t* attr = cups.findAttribute(response, name, IPP_TAG_ZERO);
    QStringList texts;
    for (int i = 0; attr && i < cups.getCount(attr); ++i)
        texts << Text(cups.getString(attr, i, nullptr));
    return texts.join(u", ");
}

// Whether the queue is stopped: a job waiting in it stays there until someone starts it.
bool QueueStopped(http_t* http, const QString& queue) {
    const Cups& cups = Library();
    ipp_t* request = cups.newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    const QByteArray uri = "ipp://localhost/printers/" + queue.section(u'/', 0, 0).toUtf8();
    cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                   uri.constData());
    cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                   "printer-state");
    const std::unique_ptr<ipp_t, IppDelete> response(cups.doRequest(http, request, "/"));
    return response &&
           cups.getInteger(cups.findAttribute(response.get(), "printer-state", IPP_TAG_ENUM), 0) ==
               IPP_PSTATE_STOPPED;
}

} // namespace

Handed PrintFile(const QString& queue, const QString& path, const QString& title,
                 const Options& options) {
    const Cups& cups = Library();
    if (!cups.error.isEmpty())
        return {0, cups.error};
    const QByteArray name = queue.section(u'/', 0, 0).toUtf8();
    const QByteArray instance = queue.section(u'/', 1).toUtf8();
    int nOptions = 0;
    cups_option_t* pOptions = nullptr;
    for (const auto& [key, value] : options)
        nOptions = cups.addOption(key.constData(), value.constData(), nOptions, &pOptions);
    if (cups_dest_t* pDest =
            cups.getNamedDest(CUPS_HTTP_DEFAULT, name.constData(),
                              instance.isEmpty() ? nullptr : instance.constData())) {
        for (int i = 0; i < pDest->num_options; ++i) {
            const cups_option_t& option = pDest->options[i];
            if (!cups.getOption(option.name, nOptions, pOptions))
                nOptions = cups.addOption(option.name, option.value, nOptions, &pOptions);
        }
        cups.freeDests(1, pDest);
    }
    Handed handed;
    handed.nJob =
        cups.printFile2(CUPS_HTTP_DEFAULT, name.constData(), path.toLocal8Bit().constData(),
                        title.toUtf8().constData(), nOptions, pOptions);
    cups.freeOptions(nOptions, pOptions);
    if (handed.nJob == 0)
        handed.reason = Text(cups.lastErrorString());
    return handed;
}

JobState GetJobState(const QString& queue, int nJob) {
    const Cups& cups = Library();
    if (!cups.error.isEmpty())
        return {};
    const std::unique_ptr<http_t, HttpClose> http(cups.connect2(cups.server(), cups.port(), nullptr,
                                                                AF_UNSPEC, cups.encryption(), 1,
                                                                answerWithinMs, nullptr));
    if (!http)
        return {};
    ipp_t* request = cups.newRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(nJob);
    cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                   cups.user());
    static const char* const wanted[] = {"job-state", "job-state-reasons",
                                         "job-printer-state-message"};
    cups.addStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                    std::size(wanted), nullptr, wanted);
    const std::unique_ptr<ipp_t, IppDelete> response(cups.doRequest(http.get(), request, "/"));
    if (!response || cups.getStatusCode(response.get()) > IPP_STATUS_OK_CONFLICTING)
        return {};
    const auto state = static_cast<ipp_jstate_t>(
        cups.getInteger(cups.findAttribute(response.get(), "job-state", IPP_TAG_ENUM), 0));
    const QString reasons = AttributeText(response.get(), "job-state-reasons");
    switch (state) {
    case IPP_JSTATE_COMPLETED:
    case IPP_JSTATE_CANCELED:
        return {JobState::done, {}};
    case IPP_JSTATE_ABORTED: {
        const QString message = AttributeText(response.get(), "job-printer-state-message");
        return {JobState::failed, message.isEmpty() ? reasons : message};
    }
    case IPP_JSTATE_STOPPED:
        return {JobState::queueStopped, {}};
    default:
        return {QueueStopped(http.get(), queue) ? JobState::queueStopped : JobState::waiting, {}};
    }
}

} // namespace PrintQueue
