// Maps an avatar animation number and a sex to its animation record id. Numbers come in blocks of five views
// (n = 5 x block + view); a few blocks have one record per view, the others one record for all five.
#pragma once

class CanimationId {
public:
    static constexpr int kMaxNumber = 464;
    static constexpr int kIdsPerSex = 121;

    static const CanimationId& shared();
    // The record id of animation |n| for the sex, or -1 beyond the last number.
    int idFor(int n, int sex) const;

private:
    CanimationId();
    int m_ids[kMaxNumber + 1];
};
