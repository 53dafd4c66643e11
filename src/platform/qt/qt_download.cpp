// HTTP download into a documents file, with the limits a download from outside needs: a body
// cap (and a bounded read buffer, so the cap bounds memory too), an overall deadline besides
// the silence timeout, a few redirects kept to the same origin, and the accepted content types.
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

#include "folder_sync.h"
#include "qt_platform.h"

namespace vornicqt {

namespace {

// What the network thread may hold of a body before the event thread takes it. Unbounded, a
// server that streams without end fills memory while the event thread paints a frame.
constexpr qint64 kReadBufferBytes = 256 << 10;

QString q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// "application/json; charset=utf-8" -> "application/json".
std::string mediaType(const QVariant& header) {
    return header.toString().section(';', 0, 0).trimmed().toLower().toStdString();
}

// One transfer's state, shared by the reply's handlers.
struct Transfer {
    explicit Transfer(const QString& path) : file(path) {}
    QSaveFile file;
    long long received = 0;
    int redirects = 0;
    bool headersChecked = false;
    bool finished = false;
    std::string failure;  // why the platform itself stopped the transfer
};

}  // namespace

bool redirectStaysAtOrigin(const QUrl& from, const QUrl& to) {
    auto defaultPort = [](const QUrl& u) { return u.scheme() == "https" ? 443 : 80; };
    return to.isValid() && from.scheme() == to.scheme() && from.host().compare(to.host(), Qt::CaseInsensitive) == 0 &&
           from.port(defaultPort(from)) == to.port(defaultPort(to));
}

void QtPlatform::download(const std::string& url, const std::string& documentName,
                          const engine::DownloadOptions& options, engine::DownloadCallbacks cb) {
    auto fail = [cb](const std::string& why) {
        if (cb.onComplete) cb.onComplete(false, why);
    };
    QUrl origin(q(url));
    if (!origin.isValid() || (origin.scheme() != "http" && origin.scheme() != "https") || !isPlainDocumentName(documentName)) {
        fail("invalid address or target");
        return;
    }
    if (!network_) network_ = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest req(origin);
    req.setTransferTimeout(config_.downloadTimeoutMs);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    // One more than ours, so that our own count ends a loop, with its own words.
    req.setMaximumRedirectsAllowed(kMaxDownloadRedirects + 1);
    QNetworkReply* reply = network_->get(req);
    reply->setReadBufferSize(kReadBufferBytes);
    ++inFlight_;

    // The body goes to a temporary file that replaces the target only after a complete
    // transfer with a success status. Unbuffered, a full disk shows at the write.
    auto t = std::make_shared<Transfer>(documentPath(documentName));
    auto stop = [reply, t](const std::string& why) {
        if (t->failure.empty()) t->failure = why;
        reply->abort();
    };
    if (!t->file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) stop("could not open the downloaded file");

    // The silence timeout does not end a body that trickles in; this does.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [stop, ms = config_.downloadDeadlineMs] {
        stop("no complete answer within " + std::to_string(ms) + " ms");
    });
    deadline->start(config_.downloadDeadlineMs);

    auto checkHeaders = [reply, t, options, stop]() -> bool {
        if (t->headersChecked || !t->failure.empty()) return t->failure.empty();
        t->headersChecked = true;
        if (!options.contentTypes.empty()) {
            std::string type = mediaType(reply->header(QNetworkRequest::ContentTypeHeader));
            bool accepted = false;
            for (const auto& a : options.contentTypes) accepted = accepted || a == type;
            if (!accepted) {
                stop("content type \"" + type + "\" is not accepted");
                return false;
            }
        }
        QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (options.maxBytes > 0 && length.isValid() && length.toLongLong() > options.maxBytes) {
            stop("the body is longer than " + std::to_string(options.maxBytes) + " bytes");
            return false;
        }
        return true;
    };
    auto tooLong = [options](long long bytes) { return options.maxBytes > 0 && bytes > options.maxBytes; };
    auto take = [reply, t, options, stop, checkHeaders, tooLong] {
        if (t->finished || !checkHeaders()) return;
        QByteArray chunk = reply->readAll();
        t->received += chunk.size();
        if (tooLong(t->received)) {
            stop("the body is longer than " + std::to_string(options.maxBytes) + " bytes");
            return;
        }
        if (!chunk.isEmpty() && t->file.write(chunk) != chunk.size()) stop("could not write the downloaded file");
    };

    if (cb.onBegan) cb.onBegan();
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, origin, stop, t](const QUrl& to) {
        if (++t->redirects > kMaxDownloadRedirects) {
            stop("too many redirects");
        } else if (redirectStaysAtOrigin(origin, origin.resolved(to))) {
            emit reply->redirectAllowed();
        } else {
            stop("redirect to " + origin.resolved(to).toString(QUrl::RemoveUserInfo).toStdString() + " refused");
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, take);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [cb, t, options, stop, tooLong](qint64 got, qint64 total) {
                         // What the network layer has received may pass the cap before a read
                         // does: stop at once.
                         if (tooLong(got)) {
                             stop("the body is longer than " + std::to_string(options.maxBytes) + " bytes");
                             return;
                         }
                         if (cb.onProgress && !t->finished) cb.onProgress(got, total);
                     });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, t, cb, take, deadline] {
        deadline->stop();
        int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        bool ok = t->failure.empty() && reply->error() == QNetworkReply::NoError && status >= 200 && status < 300 &&
                  t->file.isOpen();
        if (ok) {
            take();  // what is left, and the header check of an empty body
            ok = t->failure.empty();
        }
        t->finished = true;
        --inFlight_;
        std::string why;
        if (ok) {
            ok = t->file.flush() && t->file.error() == QFileDevice::NoError && t->file.commit();
            if (ok) syncFolder(QFileInfo(t->file.fileName()).absolutePath());
            if (!ok) why = "could not write the downloaded file";
        } else {
            if (!t->failure.empty()) {
                why = t->failure;
            } else if (reply->error() == QNetworkReply::TooManyRedirectsError ||
                       (reply->error() == QNetworkReply::NoError && t->redirects > 0 && (status < 200 || status >= 300))) {
                // A chain of redirects that ended in no answer at all: Qt stops following a
                // loop on a closing connection with an informational status of its own.
                why = "too many redirects";
            } else if (reply->error() != QNetworkReply::NoError) {
                why = reply->errorString().toStdString();
            } else {
                why = "HTTP status " + std::to_string(status);
            }
            t->file.cancelWriting();
            t->file.commit();
        }
        reply->deleteLater();
        if (cb.onComplete) cb.onComplete(ok, why);
        if (afterCallback) afterCallback();
    });
}

}  // namespace vornicqt
