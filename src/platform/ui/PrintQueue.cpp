// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/PrintQueue.h"

#include <cups/cups.h>

#include <QStringList>

#include <cmath>
#include <memory>

namespace PrintQueue {

namespace {

constexpr int answerWithinMs = 3000;

struct HttpClose {
    void operator()(http_t* http) const { httpClose(http); }
};
struct IppDelete {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};

QString Text(const char* text) {
    return text ? QString::fromUtf8(text) : QString();
}

QString AttributeText(ipp_t* response, const char* name) {
    ipp_attribute_t* attr = ippFindAttribute(response, name, IPP_TAG_ZERO);
    QStringList texts;
    for (int i = 0; attr && i < ippGetCount(attr); ++i)
        texts << Text(ippGetString(attr, i, nullptr));
    return texts.join(u", ");
}

// Whether the queue is stopped: a job waiting in it stays there until someone starts it.
bool QueueStopped(http_t* http, const QString& queue) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    const QByteArray uri = "ipp://localhost/printers/" + queue.section(u'/', 0, 0).toUtf8();
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-state");
    const std::unique_ptr<ipp_t, IppDelete> response(cupsDoRequest(http, request, "/"));
    return response &&
           ippGetInteger(ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM), 0) ==
               IPP_PSTATE_STOPPED;
}

} // namespace

QByteArray MediaName(QSizeF points) {
    constexpr double hundredthsMmPerPoint = 2540.0 / 72.0;
    const pwg_media_t* pMedia =
        pwgMediaForSize(static_cast<int>(std::lround(points.width() * hundredthsMmPerPoint)),
                        static_cast<int>(std::lround(points.height() * hundredthsMmPerPoint)));
    return pMedia ? QByteArray(pMedia->pwg) : QByteArray();
}

Handed PrintFile(const QString& queue, const QString& path, const QString& title,
                 const Options& options) {
    const QByteArray name = queue.section(u'/', 0, 0).toUtf8();
    const QByteArray instance = queue.section(u'/', 1).toUtf8();
    int nOptions = 0;
    cups_option_t* pOptions = nullptr;
    for (const auto& [key, value] : options)
        nOptions = cupsAddOption(key.constData(), value.constData(), nOptions, &pOptions);
    if (cups_dest_t* pDest =
            cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(),
                             instance.isEmpty() ? nullptr : instance.constData())) {
        for (int i = 0; i < pDest->num_options; ++i) {
            const cups_option_t& option = pDest->options[i];
            if (!cupsGetOption(option.name, nOptions, pOptions))
                nOptions = cupsAddOption(option.name, option.value, nOptions, &pOptions);
        }
        cupsFreeDests(1, pDest);
    }
    Handed handed;
    handed.nJob =
        cupsPrintFile2(CUPS_HTTP_DEFAULT, name.constData(), path.toLocal8Bit().constData(),
                       title.toUtf8().constData(), nOptions, pOptions);
    cupsFreeOptions(nOptions, pOptions);
    if (handed.nJob == 0)
        handed.reason = Text(cupsLastErrorString());
    return handed;
}

JobState GetJobState(const QString& queue, int nJob) {
    const std::unique_ptr<http_t, HttpClose> http(httpConnect2(
        cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, answerWithinMs, nullptr));
    if (!http)
        return {};
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(nJob);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    static const char* const wanted[] = {"job-state", "job-state-reasons",
                                         "job-printer-state-message"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  std::size(wanted), nullptr, wanted);
    const std::unique_ptr<ipp_t, IppDelete> response(cupsDoRequest(http.get(), request, "/"));
    if (!response || ippGetStatusCode(response.get()) > IPP_STATUS_OK_CONFLICTING)
        return {};
    const auto state = static_cast<ipp_jstate_t>(
        ippGetInteger(ippFindAttribute(response.get(), "job-state", IPP_TAG_ENUM), 0));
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
