#include "app/services/OutsideAddressReading.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QUrl>

#include <unicode/uidna.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace vellumry::services {

namespace {

using platform::OutsideAddress;
using platform::OutsideAddressReading;

constexpr const char* kNotReadable = "The program cannot read it as an address.";

OutsideAddressReading refused(std::string why) {
    return {std::nullopt, std::move(why)};
}

bool startsWithIgnoringCase(std::string_view text, std::string_view lowerStart) {
    if (text.size() < lowerStart.size()) {
        return false;
    }
    for (std::size_t i = 0; i < lowerStart.size(); ++i) {
        const char c = text[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != lowerStart[i]) {
            return false;
        }
    }
    return true;
}

// The text its "%XX" stand for, read as UTF-8; none when a "%" stands for
// nothing, a blank or control character stands unencoded, or the bytes are
// no UTF-8.
std::optional<QString> decoded(std::string_view encoded) {
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(encoded.size()));
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        const auto c = static_cast<unsigned char>(encoded[i]);
        if (c == '%') {
            if (i + 2 >= encoded.size() || !std::isxdigit(static_cast<unsigned char>(encoded[i + 1])) ||
                !std::isxdigit(static_cast<unsigned char>(encoded[i + 2]))) {
                return std::nullopt;
            }
            bytes += static_cast<char>(QByteArray(encoded.data() + i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else if (c <= 0x20 || c == 0x7F) {
            return std::nullopt;
        } else {
            bytes += static_cast<char>(c);
        }
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        return std::nullopt;
    }
    return text;
}

// The characters that change the order in which the text around them
// shows: the embeddings, overrides and isolates, and the marks of direction.
bool reordersText(char32_t c) {
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F ||
           c == 0x061C;
}

// A subject is one line, read in the order it is written: no control
// character (a line break would start a header of its own), no line or
// paragraph separator (the line box would show the first line only) and
// nothing that reorders it.
bool showsOnOneLineAsWritten(const QString& text) {
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph || reordersText(c)) {
            return false;
        }
    }
    return true;
}

// The domain in the network's ASCII form, read as the web reads a host
// (UTS #46 without the transitional mappings: "faß.de" stays itself,
// "xn--fa-hia.de", and is not taken for "fass.de"); empty for a name that
// is no domain.
QByteArray asciiDomain(const QString& domain) {
    UErrorCode status = U_ZERO_ERROR;
    UIDNA* idna = uidna_openUTS46(UIDNA_NONTRANSITIONAL_TO_ASCII | UIDNA_CHECK_BIDI | UIDNA_CHECK_CONTEXTJ |
                                      UIDNA_USE_STD3_RULES,
                                  &status);
    if (U_FAILURE(status)) {
        return {};
    }
    const QByteArray utf8 = domain.toUtf8();
    std::string ascii(static_cast<std::size_t>(utf8.size()) * 4 + 64, '\0');
    UIDNAInfo info = UIDNA_INFO_INITIALIZER;
    const int32_t length = uidna_nameToASCII_UTF8(idna, utf8.constData(), static_cast<int32_t>(utf8.size()),
                                                  ascii.data(), static_cast<int32_t>(ascii.size()), &info, &status);
    uidna_close(idna);
    if (U_FAILURE(status) || info.errors != 0 || length <= 0) {
        return {};
    }
    return QByteArray(ascii.data(), length);
}

// A plain mail address ("name@domain"), its domain in the network's ASCII
// form; none for anything else (a name with blanks, quotes or brackets,
// invisible or control characters, no domain, ...).
std::optional<std::string> plainRecipient(const QString& text) {
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    if (at <= 0 || text.indexOf(QLatin1Char('@'), at + 1) != -1) {
        return std::nullopt;
    }
    const QString local = text.left(at);
    for (const char32_t c : local.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Other_Format || category == QChar::Separator_Space ||
            category == QChar::Separator_Line || category == QChar::Separator_Paragraph ||
            category == QChar::Other_NotAssigned || category == QChar::Other_PrivateUse ||
            (c < 0x80 && std::string_view("<>()[]\\,;:\"").find(char(c)) != std::string_view::npos)) {
            return std::nullopt;
        }
    }
    const QByteArray domain = asciiDomain(text.mid(at + 1));
    if (domain.isEmpty() || domain.startsWith('.') || domain.endsWith('.') || domain.contains("..") ||
        !QUrl(QStringLiteral("mailto:x@") + QString::fromLatin1(domain), QUrl::StrictMode).isValid()) {
        return std::nullopt;
    }
    for (const char c : domain) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '-' && c != '.') {
            return std::nullopt;
        }
    }
    return local.toStdString() + "@" + domain.toStdString();
}

// The recipients of a comma-separated list, as written in an address (a
// comma written as "%2C" separates them too); false when one of them is no
// plain mail address.
bool addRecipients(std::string_view list, std::vector<std::string>& into) {
    const std::optional<QString> names = decoded(list);
    if (!names) {
        return false;
    }
    for (const QString& name : names->split(QLatin1Char(','))) {
        const QString recipient = name.trimmed();
        if (recipient.isEmpty()) {
            continue;
        }
        std::optional<std::string> plain = plainRecipient(recipient);
        if (!plain) {
            return false;
        }
        into.push_back(std::move(*plain));
    }
    return true;
}

QByteArray encoded(const std::string& text, const QByteArray& keep = {}) {
    return QUrl::toPercentEncoding(QString::fromStdString(text), keep);
}

QByteArray encodedList(const std::vector<std::string>& recipients) {
    QByteArray list;
    for (const std::string& recipient : recipients) {
        if (!list.isEmpty()) {
            list += ',';
        }
        list += encoded(recipient, "@");
    }
    return list;
}

// The mail address that hands on exactly what was read: the recipients in
// its own part, then the copies, the subject and the message.
std::string mailAddressOf(const OutsideAddress& mail) {
    QByteArray address = "mailto:" + encodedList(mail.to);
    QByteArray fields;
    const auto add = [&fields](const char* name, const QByteArray& value) {
        fields += (fields.isEmpty() ? "?" : "&") + QByteArray(name) + "=" + value;
    };
    if (!mail.cc.empty()) {
        add("cc", encodedList(mail.cc));
    }
    if (!mail.bcc.empty()) {
        add("bcc", encodedList(mail.bcc));
    }
    if (mail.subject) {
        add("subject", encoded(*mail.subject));
    }
    if (mail.body) {
        add("body", encoded(*mail.body));
    }
    return (address + fields).toStdString();
}

// The field's name as the refusal names it: short plain names as written.
std::string fieldName(const QString& name) {
    constexpr qsizetype kLongestNamed = 24;
    for (const QChar c : name) {
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != QLatin1Char('-') && c != QLatin1Char('_')) {
            return "a field of its own";
        }
    }
    return name.isEmpty() || name.size() > kLongestNamed ? "a field of its own" : "\"" + name.toStdString() + "\"";
}

OutsideAddressReading readMailAddress(std::string_view text) {
    const std::string_view rest = text.substr(std::string_view("mailto:").size());
    if (rest.find('#') != std::string_view::npos) {
        return refused(kNotReadable);
    }
    const std::size_t question = std::min(rest.find('?'), rest.size());
    OutsideAddress mail;
    mail.kind = OutsideAddress::Kind::Mail;
    if (!addRecipients(rest.substr(0, question), mail.to)) {
        return refused("One of its recipients is no mail address the program can read.");
    }
    std::string_view fields = question < rest.size() ? rest.substr(question + 1) : std::string_view();
    while (!fields.empty()) {
        const std::size_t amp = std::min(fields.find('&'), fields.size());
        const std::string_view field = fields.substr(0, amp);
        fields = amp < fields.size() ? fields.substr(amp + 1) : std::string_view();
        if (field.empty()) {
            continue;
        }
        const std::size_t equals = field.find('=');
        const std::optional<QString> name = decoded(field.substr(0, std::min(equals, field.size())));
        if (!name || equals == std::string_view::npos) {
            return refused(kNotReadable);
        }
        const std::string_view value = field.substr(equals + 1);
        const QString lower = name->toLower();
        if (lower == QLatin1String("to") || lower == QLatin1String("cc") || lower == QLatin1String("bcc")) {
            std::vector<std::string>& list =
                lower == QLatin1String("to") ? mail.to : (lower == QLatin1String("cc") ? mail.cc : mail.bcc);
            if (!addRecipients(value, list)) {
                return refused("One of its recipients is no mail address the program can read.");
            }
        } else if (lower == QLatin1String("subject") || lower == QLatin1String("body")) {
            const bool subject = lower == QLatin1String("subject");
            std::optional<std::string>& into = subject ? mail.subject : mail.body;
            const std::optional<QString> read = decoded(value);
            if (into || !read) {
                return refused(kNotReadable);
            }
            if (subject && !showsOnOneLineAsWritten(*read)) {
                return refused("Its subject holds characters that do not show as they are.");
            }
            into = read->toStdString();
        } else {
            return refused("It asks the mail program for " + fieldName(*name) +
                           " as well, which the program never hands on (only recipients, a subject and a message).");
        }
    }
    mail.address = mailAddressOf(mail);
    if (!QUrl(QString::fromStdString(mail.address), QUrl::StrictMode).isValid()) {
        return refused(kNotReadable);
    }
    return {std::move(mail), {}};
}

OutsideAddressReading readWebAddress(std::string_view text) {
    const QUrl url(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QUrl::StrictMode);
    if (!url.isValid()) {
        return refused(kNotReadable);
    }
    // "https:example.org" has no host, though a browser goes to one.
    const QString host = url.host(QUrl::EncodeUnicode);
    if (host.isEmpty()) {
        return refused("It names no host to go to.");
    }
    OutsideAddress web;
    web.kind = OutsideAddress::Kind::Web;
    web.address = url.toString(QUrl::FullyEncoded).toStdString();
    // An address of the sixth version holds colons of its own.
    web.host = host.contains(QLatin1Char(':')) ? "[" + host.toStdString() + "]" : host.toStdString();
    if (url.port() != -1) {
        web.host += ":" + std::to_string(url.port());
    }
    // The desktop reads it again: it must read as the same address.
    const QUrl again(QString::fromStdString(web.address), QUrl::StrictMode);
    if (!again.isValid() || again.toString(QUrl::FullyEncoded).toStdString() != web.address ||
        again.host(QUrl::EncodeUnicode) != host) {
        return refused(kNotReadable);
    }
    return {std::move(web), {}};
}

} // namespace

platform::OutsideAddressReading readOutsideAddress(std::string_view address) {
    if (startsWithIgnoringCase(address, "mailto:")) {
        return readMailAddress(address);
    }
    if (startsWithIgnoringCase(address, "http:") || startsWithIgnoringCase(address, "https:")) {
        return readWebAddress(address);
    }
    return refused("It leads neither to a web page nor to a mail program.");
}

} // namespace vellumry::services
