// A small recursive reader for window layouts; every mistake names its line.
#include "vcl/FormLayout.h"

#include "vcl/Exception.h"

#include <cctype>

namespace {

// Turns layout text into a tree of objects by recursive descent, looking one token ahead. Next
// skips blanks and comments and leaves the token's kind, with its spelling or number, in the
// reader's state; the parsing methods test that state and move on. Each of them starts with its
// first token already current and ends with the token after its last one current. ParseLayout
// reads a single root object and then insists that the text is finished.
enum class Token { Name, Integer, Text, Equals, Colon, Open, Close, Comma, End };

class Reader {
public:
    Reader(const String& text, const String& source) : text_(text), source_(source) { Next(); }

    TLayoutObject Object()
    {
        // 'object' and 'end' are ordinary names, told apart by spelling only where they matter. A
        // component may thus be called end, but a setting may not.
        if (token_ != Token::Name || spelling_ != "object") Fail("'object' expected");
        TLayoutObject object;
        // Taken before Next, which may already move line_ on to a later line.
        object.Line = line_;
        Next();
        object.Name = Expect(Token::Name, "a component name");
        Expect(Token::Colon, "':'");
        object.ClassName = Expect(Token::Name, "a class name");
        for (;;) {
            if (token_ == Token::End) Fail("'end' of " + object.Name + " expected");
            if (token_ != Token::Name) Fail("a setting, 'object' or 'end' expected");
            if (spelling_ == "end") {
                Next();
                return object;
            }
            if (spelling_ == "object") {
                // The nested call consumes everything up to and including the child's own 'end'.
                // Settings and children go to separate lists, so a setting written after a child
                // loses its place relative to it.
                object.Children.push_back(Object());
                continue;
            }
            TLayoutSetting setting;
            setting.Line = line_;
            setting.Name = spelling_;
            Next();
            Expect(Token::Equals, "'=' after " + setting.Name);
            setting.Value = Value();
            object.Settings.push_back(std::move(setting));
        }
    }

    void ExpectEnd()
    {
        if (token_ != Token::End) Fail("nothing may follow the last 'end'");
    }

    [[noreturn]] void Fail(const String& what) const
    {
        throw ELayoutError(source_ + ":" + IntToStr(line_) + ": " + what);
    }

private:
    TLayoutValue Value()
    {
        TLayoutValue value;
        switch (token_) {
        case Token::Integer:
            value.kind = TLayoutValue::Kind::Integer;
            value.Integer = integer_;
            break;
        case Token::Text:
            value.kind = TLayoutValue::Kind::Text;
            value.Text = spelling_;
            break;
        case Token::Name:
            value.kind = TLayoutValue::Kind::Identifier;
            value.Text = spelling_;
            break;
        case Token::Open:
            value.kind = TLayoutValue::Kind::Set;
            // For [a, b] the first pass takes a, the second demands the comma and takes b, and ']'
            // ends the loop. [] gives no items, while [a,] fails because a name must follow the
            // comma. Text that stops inside the brackets fails in Expect, so the loop cannot run
            // on.
            Next();
            while (token_ != Token::Close) {
                if (!value.Items.empty()) Expect(Token::Comma, "',' or ']'");
                value.Items.push_back(Expect(Token::Name, "a set member"));
            }
            break;
        default: Fail("a value expected");
        }
        // Passes the value's last token, which for a set is the ']' still current after the loop.
        Next();
        return value;
    }

    String Expect(Token token, const String& what)
    {
        if (token_ != token) Fail(what + " expected");
        // Copied first, because Next clears spelling_.
        String spelling = spelling_;
        Next();
        return spelling;
    }

    void Next()
    {
        SkipBlanks();
        spelling_.clear();
        if (at_ >= text_.size()) {
            token_ = Token::End;
            return;
        }
        const char c = text_[at_];
        // The dot counts as part of a name, so Font.Height arrives as one token. The casts are
        // needed because the character tests are undefined for negative char values.
        const auto isNameChar = [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '.'; };
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            while (at_ < text_.size() && isNameChar(text_[at_])) spelling_ += text_[at_++];
            token_ = Token::Name;
        } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '-') {
            std::size_t end = at_ + 1;
            while (end < text_.size() && std::isdigit(static_cast<unsigned char>(text_[end]))) ++end;
            const String digits = text_.substr(at_, end - at_);
            if (digits == "-" || digits.size() > 12) Fail("bad number " + digits);
            // At most twelve characters, a sign and digits: the value always fits, and reading it
            // needs no library call (which in the browser goes through the page's script).
            long long value = 0;
            // For -11 the sign is skipped and value goes 0, 1, 11; the sign is put back below.
            for (const char digit : digits)
                if (digit != '-') value = value * 10 + (digit - '0');
            integer_ = digits[0] == '-' ? -value : value;
            at_ = end;
            token_ = Token::Integer;
        } else if (c == '\'') {
            ++at_;
            for (;;) {
                // Text cannot cross a line end, so a forgotten quote is reported on its own line.
                if (at_ >= text_.size() || text_[at_] == '\n') Fail("unfinished text");
                if (text_[at_] == '\'') {
                    // In 'it''s' the quote after t is followed by another, so one quote is kept
                    // and both are passed; the quote after s stands alone and ends the text.
                    if (at_ + 1 < text_.size() && text_[at_ + 1] == '\'') {
                        spelling_ += '\'';
                        at_ += 2;
                        continue;
                    }
                    ++at_;
                    break;
                }
                spelling_ += text_[at_++];
            }
            token_ = Token::Text;
        } else {
            ++at_;
            switch (c) {
            case '=': token_ = Token::Equals; break;
            case ':': token_ = Token::Colon; break;
            case '[': token_ = Token::Open; break;
            case ']': token_ = Token::Close; break;
            case ',': token_ = Token::Comma; break;
            default: Fail(String("unexpected character '") + c + "'");
            }
        }
    }

    void SkipBlanks()
    {
        while (at_ < text_.size()) {
            const char c = text_[at_];
            // The one place where lines are counted. A comment stops before its line end so that
            // this branch still sees it, and '\r' is a plain blank, so "\r\n" counts once.
            if (c == '\n') {
                ++line_;
                ++at_;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++at_;
            } else if (c == '/' && at_ + 1 < text_.size() && text_[at_ + 1] == '/') {
                while (at_ < text_.size() && text_[at_] != '\n') ++at_;
            } else {
                return;
            }
        }
    }

    // References, not copies: both strings must outlive the reader.
    const String& text_;
    const String& source_;
    std::size_t at_ = 0;
    int line_ = 1;
    Token token_ = Token::End;
    String spelling_;
    long long integer_ = 0;
};

}  // namespace

TLayoutObject ParseLayout(const String& text, const String& sourceName)
{
    Reader reader(text, sourceName);
    TLayoutObject root = reader.Object();
    reader.ExpectEnd();
    return root;
}
