// The server's reading of request bodies against the client's writing of them.
#include "ClientEncoder.h"
#include "server/RequestDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

using server::GamePage;
using server::Pairs;
using server::RequestDecoder;
using server::RequestError;
using Reason = RequestError::Reason;

// Fifteen characters, the longest key RequestCipher takes.
constexpr std::string_view kKey = "UnitTestKey0015";
// The pages are picked by position, so a change in the order of kGamePages changes what these
// tests send: key=value pairs to the first, encrypted JSON to the second, plain JSON to the third.
constexpr const GamePage& kQxCall = server::kGamePages[0];
constexpr const GamePage& kPlatformPage = server::kGamePages[1];
constexpr const GamePage& kPlainPage = server::kGamePages[2];

const RequestDecoder& decoder() {
    static const RequestDecoder instance{server::RequestCipher(kKey)};
    return instance;
}

// Gives the reason for a refusal, or nothing when the body is accepted. Only RequestError is
// caught; any other exception passes through and fails the test.
std::optional<Reason> refusal(const GamePage& page, std::string_view body) {
    try {
        decoder().decodeGame(page, body);
    } catch (const RequestError& error) {
        return error.reason();
    }
    return std::nullopt;
}

TEST(ClientEncoder, WritesTheServerTimeRequestAsTheClientDoes) {
    // 51 characters and the zero make 52 bytes, padded to 64: 88 Base64 characters in a line of 72 and one of 16.
    const std::string joined = client::joinPairs(client::requestPairs("chktime", {}, 7));
    ASSERT_EQ(joined, "mode=chktime&os_gubun=2&seq=7&dummy=1004&dummy=1004");
    const std::string base64 = client::encryptText(joined, kKey);
    // The two extra characters are the line feeds, one after each line.
    ASSERT_EQ(base64.size(), 88u + 2);
    EXPECT_EQ(base64[72], '\n');
    // 64 bytes leave one byte over after 21 groups of three, hence the two equals signs at the end
    // of the second line.
    EXPECT_EQ(base64.substr(87), "==\n");
    // Each escape begins with two percent signs, and the line feed stays as it is behind its pair
    // instead of becoming hex digits.
    EXPECT_EQ(client::percentForm("x+y/z=\n"), "x%%2By%%2Fz%%3D%%\n");
}

struct RoundTrip {
    const char* name;
    Pairs own;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// RoundTrip; without it a failure would print the raw bytes of the case.
void PrintTo(const RoundTrip& trip, std::ostream* out) {
    *out << trip.name;
}

class DecodesWhatTheClientSends : public ::testing::TestWithParam<RoundTrip> {};

// Encodes the pairs as the client does and expects the decoder to return the same ones in the same
// order, the fixed ones included. The social number and the ticket travel in form fields beside
// the encrypted text, not among its pairs.
TEST_P(DecodesWhatTheClientSends, KeyValueBody) {
    const Pairs pairs = client::requestPairs("savestaff", GetParam().own, 42);
    const std::string body = client::keyValueBody(client::joinPairs(pairs), kKey, "123456789012", "ticket");

    const auto request = decoder().decodeGame(kQxCall, body);

    EXPECT_EQ(request.pairs, pairs);
    EXPECT_EQ(request.mode, "savestaff");
    EXPECT_EQ(request.seq, 42);
    EXPECT_EQ(request.socialNo, "123456789012");
    EXPECT_EQ(request.authData, "ticket");
    EXPECT_EQ(request.text, client::joinPairs(pairs));
}

// The joined text has no escaping, so the cases with punctuation test where it is cut. An
// ampersand splits only when a key and an equals sign follow, which lets "Tom & Jerry &&" survive,
// and a pair is cut at its first equals sign, so "a=1=2" stays one value. The names become part of
// the test names and may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Texts, DecodesWhatTheClientSends,
                         ::testing::Values(RoundTrip{"NoPairsOfItsOwn", {}},
                                           // With the fixed pairs this text is exactly 63 characters: with its zero
                                           // byte it fills four blocks and gains a whole block of padding.
                                           RoundTrip{"WholeBlockOfPadding", {{"k", "abcdefghi"}}},
                                           RoundTrip{"ManyBase64Lines", {{"list", std::string(500, 'x')}, {"n", "1"}}},
                                           RoundTrip{"BytesAboveAscii", {{"nickname", "Dian\xC3\xA9 \xED\x95\x9C"}}},
                                           RoundTrip{"PunctuationAndSpaces",
                                                     {{"intro", "Hai! (toko) 'baru' *~ +/?#%"}}},
                                           RoundTrip{"AmpersandNotBeforeAKey", {{"intro", "Tom & Jerry &&"}}},
                                           RoundTrip{"EqualsInsideAValue", {{"appearance", "a=1=2"}, {"empty", ""}}},
                                           RoundTrip{"JsonInsideAValue", {{"list", R"([{"id":"3","n":[1,2]}])"}}}),
                         [](const auto& info) { return info.param.name; });

TEST(RequestDecoder, AmpersandBeforeAKeyAndEqualsSplitsTheValue) {
    // The pairs are not escaped, so this value cannot survive: the server reads a pair "b".
    const auto pairs = server::splitPairs("mode=x&note=a&b=c&seq=1");
    EXPECT_EQ(pairs, (Pairs{{"mode", "x"}, {"note", "a"}, {"b", "c"}, {"seq", "1"}}));
}

// The same JSON goes through an encrypted and a plain page and must read alike. The social number
// and the sequence come from the JSON itself here, "9" as text turned into a number, and an
// ampersand or equals sign inside a string splits nothing.
TEST(RequestDecoder, ReadsJsonBodiesEncryptedOrPlain) {
    const std::string json =
        R"({"data":["12","Tom & Jerry = 1"],"mode":"saveuserprofile","os_gubun":"2","sNo":"777","seq":"9"})";

    for (const GamePage* page : {&kPlatformPage, &kPlainPage}) {
        const auto request = decoder().decodeGame(*page, client::jsonBody(json, kKey, page->encrypted));
        EXPECT_EQ(request.mode, "saveuserprofile") << page->name;
        EXPECT_EQ(request.socialNo, "777");
        EXPECT_EQ(request.seq, 9);
        EXPECT_EQ(request.json["data"][1].asString(), "Tom & Jerry = 1");
        EXPECT_EQ(request.text, json);
    }
}

TEST(RequestDecoder, ReadsASignInRequestWithLineFeedsInItsSignature) {
    // The signature is Base64 with its line feeds, its slashes escaped for JSON.
    const std::string json = "{\"mode\":\"cchklogin\",\"data\":[\"ab\\/c\nd+=\",\"DEVICE\",\"G001\"]}";
    const auto request = decoder().decodePlatform("pvlive", client::platformBody(json));
    EXPECT_EQ(request.mode, "cchklogin");
    // Parsing removes the backslash before the slash but keeps the line feed, so the signature
    // comes out as the Base64 text it was.
    EXPECT_EQ(request.dataText(0), "ab/c\nd+=");
    EXPECT_EQ(request.dataText(1), "DEVICE");
    // An index past the three elements gives an empty text rather than an error.
    EXPECT_EQ(request.dataText(7), "");
}

struct Broken {
    const char* name;
    const GamePage* page;
    std::string body;
    std::vector<Reason> reasons;  // the step that refuses it (a wrong key may fail either check)
};

// Builds the data field of a pairs request. The other key and the missing zero byte are for cases
// that must get through the form, escape and Base64 steps and fail only after decryption.
std::string encryptedPairs(std::string_view joined, std::string_view key = kKey, bool withTerminator = true) {
    return client::percentForm(client::encryptText(joined, key, withTerminator));
}

// A payload that is valid in itself, so the cases using it are refused for their missing or
// misplaced form fields and nothing else.
const std::string kGoodPayload = encryptedPairs("mode=chktime&seq=1");

void PrintTo(const Broken& broken, std::ostream* out) {
    *out << broken.name;
}

class RefusesWhatTheClientNeverSends : public ::testing::TestWithParam<Broken> {};

// Checks the reason as well as the refusal: a body turned away at an earlier step than intended
// would otherwise pass without testing its own step.
TEST_P(RefusesWhatTheClientNeverSends, WithTheStepThatFails) {
    const auto& broken = GetParam();
    const auto reason = refusal(*broken.page, broken.body);
    ASSERT_TRUE(reason.has_value()) << "accepted";
    EXPECT_NE(std::ranges::find(broken.reasons, *reason), broken.reasons.end()) << "reason " << int(*reason);
}

// The cases follow the decoder from the form to the pairs and the JSON, each body being sound up
// to the step it tests. "abcde" has clean escapes but is no multiple of four; "ab%%3Dd" becomes
// "ab=d", of the right length but with its padding inside; the 15 bytes are one short of a block.
// The last case sends JSON where Base64 is expected, so its first brace already fails as an
// unescaped character.
INSTANTIATE_TEST_SUITE_P(
    Bodies, RefusesWhatTheClientNeverSends,
    ::testing::Values(
        Broken{"Empty", &kQxCall, "", {Reason::BadForm}},
        Broken{"NoDataField", &kQxCall, "mode=chktime", {Reason::BadForm}},
        Broken{"NoSocialNo", &kQxCall, "data=" + kGoodPayload, {Reason::BadForm}},
        Broken{"NoAuthData", &kQxCall, "data=" + kGoodPayload + "&sNo=1", {Reason::BadForm}},
        Broken{"FieldsInAnotherOrder", &kQxCall, "data=" + kGoodPayload + "&authData=&sNo=1", {Reason::BadForm}},
        Broken{"SinglePercentSign", &kQxCall, "data=ab%2Bcd&sNo=1&authData=", {Reason::BadEscape}},
        Broken{"EscapeWithoutHexDigits", &kQxCall, "data=ab%%G1&sNo=1&authData=", {Reason::BadEscape}},
        Broken{"EscapeCutShort", &kQxCall, "data=abc%%2&sNo=1&authData=", {Reason::BadEscape}},
        Broken{"UnescapedPlus", &kQxCall, "data=ab+cd&sNo=1&authData=", {Reason::BadEscape}},
        Broken{"Base64OfWrongLength", &kQxCall, "data=abcde&sNo=1&authData=", {Reason::BadBase64}},
        Broken{"NotBase64", &kQxCall, "data=ab!d&sNo=1&authData=", {Reason::BadBase64}},
        Broken{"PaddingInTheMiddle", &kQxCall, "data=ab%%3Dd&sNo=1&authData=", {Reason::BadBase64}},
        // 15 bytes of cipher text: Base64 "AAAAAAAAAAAAAAAAAAAA" is 15 bytes.
        Broken{
            "CipherNotWholeBlocks", &kQxCall, "data=AAAAAAAAAAAAAAAAAAAA&sNo=1&authData=", {Reason::BadCipherLength}},
        Broken{"WrongKey",
               &kQxCall,
               "data=" + encryptedPairs("mode=chktime&seq=1", "AnotherKey00015") + "&sNo=1&authData=",
               {Reason::BadPadding, Reason::MissingTerminator}},
        Broken{"NoTerminatingZero",
               &kQxCall,
               "data=" + encryptedPairs("mode=chktime&seq=1", kKey, false) + "&sNo=1&authData=",
               {Reason::MissingTerminator}},
        Broken{"FirstPairIsNotMode",
               &kQxCall,
               "data=" + encryptedPairs("&mode=chktime&seq=1") + "&sNo=1&authData=",
               {Reason::BadPairs}},
        Broken{"SeqIsNoNumber",
               &kQxCall,
               "data=" + encryptedPairs("mode=chktime&seq=7a") + "&sNo=1&authData=",
               {Reason::BadPairs}},
        Broken{"PlainJsonThatIsNotJson", &kPlainPage, "data={\"mode\":", {Reason::BadJson}},
        Broken{"JsonWithoutMode", &kPlainPage, R"(data={"data":[]})", {Reason::BadJson}},
        Broken{"JsonArray", &kPlainPage, R"(data=["mode"])", {Reason::BadJson}},
        Broken{"EncryptedJsonSentPlain", &kPlatformPage, R"(data={"mode":"friends"})", {Reason::BadEscape}}),
    [](const auto& info) { return info.param.name; });

// The sign-in counterpart of refusal(), for bodies that carry their JSON in a req field.
TEST(RequestDecoder, RefusesBrokenSignInBodies) {
    const auto refused = [](std::string_view body) {
        try {
            decoder().decodePlatform("pvlive", body);
        } catch (const RequestError& error) {
            return std::optional(error.reason());
        }
        return std::optional<Reason>();
    };
    EXPECT_EQ(refused(R"(data={"mode":"cchklogin"})"), Reason::BadForm);
    // Sign-in bodies use ordinary escapes with one percent sign: %7B is a whole one, and the
    // refusal comes from %2, which lacks its second digit.
    EXPECT_EQ(refused("req=%7B%2"), Reason::BadEscape);
    // The JSON is well formed and has a mode, but data must be an array.
    EXPECT_EQ(refused(client::platformBody(R"({"mode":"cchklogin","data":"x"})")), Reason::BadJson);
}

// Tests just outside both limits, 0 and 16 characters, and the shortest key allowed; the longest,
// 15, is the one the other tests use.
TEST(RequestCipher, TakesOneToFifteenCharacters) {
    EXPECT_THROW(server::RequestCipher(""), std::invalid_argument);
    EXPECT_THROW(server::RequestCipher("SixteenCharsKey!"), std::invalid_argument);
    EXPECT_NO_THROW(server::RequestCipher("k"));
}

TEST(RequestCipher, DefaultKeyComesFromTheEnvironmentWhenSet) {
    ASSERT_EQ(setenv("GLIMORA_REQUEST_KEY", "FromEnvironment", 1), 0);
    EXPECT_EQ(server::defaultRequestKey(), "FromEnvironment");
    // The variable belongs to the whole process, so it is removed before later tests run. The
    // check that follows also shows that the key is looked up on each call and not remembered from
    // the first.
    unsetenv("GLIMORA_REQUEST_KEY");
    EXPECT_NE(server::defaultRequestKey(), "FromEnvironment");
}

}  // namespace
