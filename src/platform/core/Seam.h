// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>

// A piece of the program that tests replace: the clock, the message sink, the dialogs' answers,
// the file layer. The program reads it through Get(). Replace() swaps in another for as long as
// the returned guard lives, and the guard puts the previous one back however its scope ends, so
// a failed assertion cannot leak a replacement into later tests. Install() is for the program's
// own choice, made once for its whole life (the desktop's warning box).
template <class T> class Seam {
public:
    Seam() = default;
    explicit Seam(T initial) : m_current(std::move(initial)) {}
    Seam(const Seam&) = delete;
    Seam& operator=(const Seam&) = delete;

    const T& Get() const { return m_current; }

    class [[nodiscard]] Replacement {
    public:
        Replacement(Seam& seam, T value)
            : m_pSeam(&seam), m_previous(std::exchange(seam.m_current, std::move(value))) {}
        ~Replacement() {
            if (m_pSeam)
                m_pSeam->m_current = std::move(m_previous);
        }
        Replacement(Replacement&& other) noexcept
            : m_pSeam(std::exchange(other.m_pSeam, nullptr)),
              m_previous(std::move(other.m_previous)) {}
        Replacement(const Replacement&) = delete;
        Replacement& operator=(const Replacement&) = delete;
        Replacement& operator=(Replacement&&) = delete;

    private:
        Seam* m_pSeam;
        T m_previous;
    };

    Replacement Replace(T value) { return Replacement(*this, std::move(value)); }
    void Install(T value) { m_current = std::move(value); }

private:
    T m_current{};
};
