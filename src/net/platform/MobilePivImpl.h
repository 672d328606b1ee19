// The sign-in implementation behind the platform facade: it writes the JSON sign-in requests and answers the
// facade's questions about the signed-in member.
#pragma once

class MobilePivImplCommon {
public:
    MobilePivImplCommon() = default;
    virtual ~MobilePivImplCommon() = default;

    // Writes the platform's login ticket, zero-terminated, into the buffer of `size` bytes; false when there is
    // none (this implementation writes nothing).
    virtual bool getTicket(char* buffer, int size);
};

class MobilePivImplAndroid : public MobilePivImplCommon {
public:
    // Starts the offer-wall service of the Java part.
    void AppDriverStart();
};
