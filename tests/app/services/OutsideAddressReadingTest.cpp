// What an address that would leave the program is read into: everything the
// reader is shown, and the address that then leaves, written from that
// alone. Whatever the question could not show (an attachment, a hidden host,
// text that is no text) never leaves.
#include "app/services/OutsideAddressReading.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vellumry::services {
namespace {

using platform::OutsideAddress;
using Names = std::vector<std::string>;

TEST(OutsideAddressReading, webAddressesLeaveAsTheDesktopReadsThemAndNameTheirHost) {
    struct Case {
        const char* address;
        const char* leaves; // nullptr: refused
        const char* host;
    };
    const Case cases[] = {
        {"https://ebible.org/web/?q=1#top", "https://ebible.org/web/?q=1#top", "ebible.org"},
        {"HTTP://Example.ORG/", "http://example.org/", "example.org"},
        {"https://example.net:8443/note", "https://example.net:8443/note", "example.net:8443"},
        {"http://[::1]:8080/x", "http://[::1]:8080/x", "[::1]:8080"},
        // The part before "@" is no host.
        {"https://ebible.org@example.org/x", "https://ebible.org@example.org/x", "example.org"},
        // Letters of other scripts show, and leave, in the network's form.
        {"https://b\xC3\xBC"
         "cher.example/",
         "https://xn--bcher-kva.example/", "xn--bcher-kva.example"},
        {"https://\xD0\xB5\xD1\x85"
         "ample.org/",
         "https://xn--ample-ywe6i.org/", "xn--ample-ywe6i.org"},
        // No host, though a browser would find one.
        {"https:evil.example", nullptr, nullptr},
        {"https:/evil.example/x", nullptr, nullptr},
        {"https:///evil.example", nullptr, nullptr},
        {"http:", nullptr, nullptr},
        // What the desktop would not read as an address.
        {"https://exa mple.org/", nullptr, nullptr},
        {"https://evil\xE2\x80\xAE"
         "elpmaxe.org/",
         nullptr, nullptr},
        {"https://evil.example\\@ebible.org/", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const platform::OutsideAddressReading read = readOutsideAddress(c.address);
        if (c.leaves == nullptr) {
            EXPECT_FALSE(read.address);
            EXPECT_FALSE(read.refusal.empty());
            continue;
        }
        ASSERT_TRUE(read.address) << read.refusal;
        EXPECT_EQ(read.address->kind, OutsideAddress::Kind::Web);
        EXPECT_EQ(read.address->address, c.leaves);
        EXPECT_EQ(read.address->host, c.host);
    }
    EXPECT_EQ(readOutsideAddress("https:evil.example").refusal, "It names no host to go to.");
}

TEST(OutsideAddressReading, mailAddressesNameEveryRecipientAndLeaveWithNothingElse) {
    struct Case {
        std::string address;
        Names to;
        Names cc;
        Names bcc;
        std::optional<std::string> subject;
        std::optional<std::string> body;
        std::string leaves;
    };
    const std::string longBody(1500, 'x');
    const Case cases[] = {
        {"mailto:someone@example.org?subject=Hello",
         {"someone@example.org"},
         {},
         {},
         "Hello",
         {},
         "mailto:someone@example.org?subject=Hello"},
        // Recipients wherever the address names them, each a line of the question.
        {"mailto:?to=evil@example.com", {"evil@example.com"}, {}, {}, {}, {}, "mailto:evil@example.com"},
        {"mailto:a@x.org?TO=b@y.org,%20c@z.org&Cc=d@w.org&cc=e@v.org&bcc=f@u.org,g@t.org",
         {"a@x.org", "b@y.org", "c@z.org"},
         {"d@w.org", "e@v.org"},
         {"f@u.org", "g@t.org"},
         {},
         {},
         "mailto:a@x.org,b@y.org,c@z.org?cc=d@w.org,e@v.org&bcc=f@u.org,g@t.org"},
        {"mailto:a@b%C3%BCcher.example", {"a@xn--bcher-kva.example"}, {}, {}, {}, {}, "mailto:a@xn--bcher-kva.example"},
        // A domain is read as a web address's host is: "ß" and "ς" are
        // letters of their own, not "ss" and "σ".
        {"mailto:pastor@fa%C3%9F.de", {"pastor@xn--fa-hia.de"}, {}, {}, {}, {}, "mailto:pastor@xn--fa-hia.de"},
        {"mailto:a@%CE%B2%CF%8C%CE%BB%CE%BF%CF%82.gr",
         {"a@xn--nxasmm1c.gr"},
         {},
         {},
         {},
         {},
         "mailto:a@xn--nxasmm1c.gr"},
        // What the web leaves out of a host, a mail domain leaves out too, and
        // the question names the domain as it leaves.
        {"mailto:a@ex%E2%80%8Bample.ORG", {"a@example.org"}, {}, {}, {}, {}, "mailto:a@example.org"},
        // Characters that draw nothing stay in the subject and the message:
        // the question shows them by name, and they leave as they are.
        {"mailto:a@x.org?subject=Hi%E2%80%8Bthere&body=one%E2%80%A8two%E2%80%8Fthree",
         {"a@x.org"},
         {},
         {},
         "Hi\xE2\x80\x8Bthere",
         "one\xE2\x80\xA8two\xE2\x80\x8Fthree",
         "mailto:a@x.org?subject=Hi%E2%80%8Bthere&body=one%E2%80%A8two%E2%80%8Fthree"},
        // The subject and message as read, "+" and line breaks as written.
        {"mailto:?subject=Verses&body=In%20the%20beginning%0AGod+created",
         {},
         {},
         {},
         "Verses",
         "In the beginning\nGod+created",
         "mailto:?subject=Verses&body=In%20the%20beginning%0AGod%2Bcreated"},
        {"mailto:a@x.org?subject=%E1%BC%88%CE%BD%20%D7%A9%D7%9C%D7%95%D7%9D",
         {"a@x.org"},
         {},
         {},
         "\xE1\xBC\x88\xCE\xBD \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D",
         {},
         "mailto:a@x.org?subject=%E1%BC%88%CE%BD%20%D7%A9%D7%9C%D7%95%D7%9D"},
        {"mailto:a@x.org?body=" + longBody + "&&subject=",
         {"a@x.org"},
         {},
         {},
         "",
         longBody,
         "mailto:a@x.org?subject=&body=" + longBody},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.substr(0, 120));
        const platform::OutsideAddressReading read = readOutsideAddress(c.address);
        ASSERT_TRUE(read.address) << read.refusal;
        const OutsideAddress& mail = *read.address;
        EXPECT_EQ(mail.kind, OutsideAddress::Kind::Mail);
        EXPECT_EQ(mail.to, c.to);
        EXPECT_EQ(mail.cc, c.cc);
        EXPECT_EQ(mail.bcc, c.bcc);
        EXPECT_EQ(mail.subject, c.subject);
        EXPECT_EQ(mail.body, c.body);
        EXPECT_EQ(mail.address, c.leaves);
        // What leaves reads back as what was shown.
        const platform::OutsideAddressReading again = readOutsideAddress(mail.address);
        ASSERT_TRUE(again.address);
        EXPECT_EQ(again.address->address, mail.address);
        EXPECT_EQ(again.address->to, mail.to);
        EXPECT_EQ(again.address->subject, mail.subject);
        EXPECT_EQ(again.address->body, mail.body);
    }
}

TEST(OutsideAddressReading, aMailAddressAskingForMoreThanAMessageOrHidingWhatItSaysIsRefused) {
    struct Case {
        std::string address;
        const char* said; // part of the refusal
    };
    const std::string longBody(1500, 'x');
    const Case cases[] = {
        {"mailto:a@x.org?body=" + longBody + "&attach=/home/reader/.ssh/id_rsa&attachment=%2Fetc%2Fpasswd",
         "\"attach\""},
        {"mailto:a@x.org?Attachment=%2Fetc%2Fpasswd", "\"Attachment\""},
        {"mailto:a@x.org?subject=Hi&in-reply-to=%3Cx@y%3E", "\"in-reply-to\""},
        {"mailto:a@x.org?%00=1", "a field of its own"},
        // Recipients that are no plain mail address.
        {"mailto:Some%20One%20%3Ca@x.org%3E", "recipients"},
        {"mailto:%E2%80%AEgro.elpmaxe@x.org", "recipients"},
        {"mailto:a@x.org?cc=b@y.org%0D%0Abcc:c@z.org", "recipients"},
        {"mailto:a@x.org?to=@x.org", "recipients"},
        {"mailto:a@", "recipients"},
        {"mailto:a@x.org,b@exa%20mple.org", "recipients"},
        // Domains the web would not take as hosts either.
        {"mailto:a@exa_mple.org", "recipients"},
        {"mailto:a@-example.org", "recipients"},
        // A subject that does not show what it is.
        {"mailto:a@x.org?subject=%E2%80%AEtxt.exe", "subject"},
        {"mailto:a@x.org?subject=Hi%0D%0ABcc:%20evil@x.org", "subject"},
        // A line or paragraph separator would hide the rest of the one-line
        // subject; a mark of direction reorders it.
        {"mailto:a@x.org?subject=Hello%E2%80%A8To:%20spy@x.org", "subject"},
        {"mailto:a@x.org?subject=Hello%E2%80%A9To:%20spy@x.org", "subject"},
        {"mailto:a@x.org?subject=Hello%E2%80%8F%20txt.exe", "subject"},
        {"mailto:a@x.org?subject=%E2%81%A7abc%E2%81%A9", "subject"},
        // What cannot be read as one thing.
        {"mailto:a@x.org?subject=a&subject=b", "cannot read"},
        {"mailto:a@x.org?body=a&BODY=b", "cannot read"},
        {"mailto:a@x.org?subject=%FF", "cannot read"},
        {"mailto:a@x.org?subject=%4", "cannot read"},
        {"mailto:a@x.org?subject", "cannot read"},
        {"mailto:a@x.org?subject=two words", "cannot read"},
        {"mailto:a@x.org#top", "cannot read"},
        // Neither the web nor mail.
        {"file:///etc/passwd", "neither"},
        {"javascript:alert(1)", "neither"},
        {"vellumry-page://edition/JHN.usfm", "neither"},
        {"", "neither"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.substr(0, 120));
        const platform::OutsideAddressReading read = readOutsideAddress(c.address);
        EXPECT_FALSE(read.address);
        EXPECT_NE(read.refusal.find(c.said), std::string::npos) << read.refusal;
    }
}

} // namespace
} // namespace vellumry::services
