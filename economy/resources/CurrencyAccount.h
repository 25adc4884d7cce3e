#pragma once
// The balance of one currency and its place in the save file. Every change
// is written through at once (the save store replaces its file atomically),
// and only a change that reached the disk is applied and announced: the
// number on screen is never one that a kill would take back.
//
// Amounts are refused when negative (an error is logged, nothing changes)
// and sums saturate at the 32-bit range. Changes of several currencies that
// belong together (a boss pays coins and a key) go through
// CurrencyTransaction, which writes them in one save.
#include "economy/resources/CurrencyFlow.h"
#include "economy/resources/CurrencyUpdateData.h"

#include "core/utils/Event.h"

#include <cstdint>
#include <string>

class CurrencyAccount {
public:
    /// The save file shared by every currency; its first letter is the
    /// Cyrillic capital Es (U+0421), as earlier versions wrote it.
    static constexpr const char* SaveFilePath = "\xD0\xA1urrenciesData.sav";

    virtual ~CurrencyAccount() = default;

    /// Raised after every applied change, with the old and the new balance.
    Event<const CurrencyUpdateData&> UpdateBalance;

    int32_t Balance() const { return _balance; }
    bool IsEnoughCurrency(int32_t needAmount) const { return _balance >= needAmount; }
    /// The key of this currency in SaveFilePath ("CURRENCY_MAIN").
    virtual std::string SaveKey() const = 0;
    /// Class name, for messages.
    virtual std::string AccountName() const = 0;

    /// Adds `amount` (>= 0). False, with an error logged, for a negative
    /// amount or a failed write; the balance then stays.
    bool Grant(int32_t amount);
    /// Removes `amount` (>= 0) without checking the balance, which may go
    /// negative. False for a negative amount or a failed write.
    bool Remove(int32_t amount);
    /// Removes `amount` when the balance covers it. False, and nothing
    /// changes, when it does not, when `amount` is negative or the write failed.
    bool TrySpend(int32_t amount);

    /// The balance after adding a signed delta, saturated.
    int32_t BalanceAfter(int64_t delta) const;
    /// Sets the balance that was already written by a transaction and announces it.
    void ApplyWritten(int32_t newBalance);
    /// Every change applied since this account was made, by source (CurrencySource).
    const CurrencyFlow& Flow() const { return _flow; }

protected:
    /// The data's DefaultValue; 0 without data or (with an error) for a negative one.
    int32_t DefaultBalance(const class CurrencyDataSO* data) const;
    /// Reads the stored balance, `defaultValue` when the key is absent.
    void LoadBalance(int32_t defaultValue);
    /// Writes the current balance; false when the write failed.
    bool SaveBalance() const;
    void AnnounceLoaded();

private:
    bool Change(int64_t delta);
    bool RefuseNegative(int32_t amount, const char* operation) const;

    int32_t _balance = 0;
    CurrencyFlow _flow;
};
