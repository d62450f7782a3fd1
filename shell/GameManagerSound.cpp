// GameManager: the effects, the vibration and the music.
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/device/Device.h"
#include "engine/time/Wait.h"
#include "shell/GameManager.h"
#include "shell/VibrationMng.h"

// ---------------------------------------------------------------- effects

float GameManager::GetVolume(float vol) const { return Silenced() ? 0 : vol; }

// A value without a case leaves the switch and gets SelectSE, so an unlisted effect sounds like a
// selection. ALERT shares its clip with CANCEL.
AudioClipPtr GameManager::ClipOf(ESE eSE) const {
    switch (eSE) {
        case ESE::SELECT:
            return SelectSE;
        case ESE::OK:
            return decisionSE_A;
        case ESE::CANCEL:
            return cancelSE_A;
        case ESE::SUCCESS:
            return Enhance_Success;
        case ESE::SAVE:
            return SaveSE;
        case ESE::LORD:
            return LordSE;
        case ESE::ALERT:
            return cancelSE_A;
        case ESE::REWARD:
            return GetRewardSE;
        case ESE::COUNTUP:
            return CountUpSE;
        case ESE::SKILLLVUP:
            return SkillLvUpSE;
        case ESE::TALK_LOW:
            return TALK_L;
        case ESE::TALK_HIGH:
            return TALK_H;
        case ESE::DATA:
            return DATA;
        case ESE::VENDING:
            return VENDING;
        case ESE::PURCHASE:
            return PURCHASE;
        case ESE::ESCAPE:
            return EscapeSE;
        case ESE::NEWBONUS:
            return NEWBONUS;
        case ESE::DUST:
            return DUSTSE;
        case ESE::SWITCH_A:
            return SWITCH_ANALOGSE;
        case ESE::SWITCH_D:
            return SWITCH_DEGITALSE;
        case ESE::GET:
            return GET_SE;
        case ESE::INFO:
            return INFO_SE;
        case ESE::SUBM_START:
            return SUBMISSION_START_SE;
        case ESE::SUBM_END:
            return SUBMISSION_END_SE;
        case ESE::SGATE:
            return SGATE_SE;
    }
    return SelectSE;
}

// The buzz and the sound are independent: vibe false skips the buzz, while the clip is played
// either way. When Silenced() holds, the one-shot is still issued, at volume 0. It goes to
// SEAUDIO, whereas OK_SE and its neighbours use audioSource.
void GameManager::PlaySE(ESE eSE, float vol, bool vibe) {
    if (vibe) {
        switch (eSE) {
            case ESE::SELECT:
                VibeSelect();
                break;
            case ESE::CANCEL:
            case ESE::ALERT:
                VibeCancel();
                break;
            case ESE::LORD:
            case ESE::COUNTUP:
            case ESE::SKILLLVUP:
            case ESE::TALK_LOW:
            case ESE::TALK_HIGH:
            case ESE::DATA:
            case ESE::ESCAPE:
            case ESE::NEWBONUS:
                break;
            default:
                // ClipOf turns an unlisted value into the selection sound; this check keeps a
                // value outside the enum from buzzing as well.
                if (EnumIsValid(eSE)) VibeSuccess();
                break;
        }
    }
    SEAUDIO->PlayOneShot(ClipOf(eSE), GetVolume(vol));
}

void GameManager::OK_SE() {
    VibeSuccess();
    audioSource->PlayOneShot(decisionSE_A, GetVolume(1));
}

void GameManager::CANCEL_SE() {
    VibeCancel();
    audioSource->PlayOneShot(cancelSE_A, GetVolume(1));
}

void GameManager::PlaySELECT_SE() {
    VibeSelect();
    audioSource->PlayOneShot(SelectSE, GetVolume(1));
}

void GameManager::PlayEnhanceSuccess_SE() { audioSource->PlayOneShot(Enhance_Success, GetVolume(1)); }

// ---------------------------------------------------------------- vibration

void GameManager::VibeSelect() {
    // A buzz needs a save record, its VIBE option and a device that can vibrate; the record is
    // tested first because VIBE is read through it. VibeSuccess and VibeCancel forward here, so
    // the three kinds feel the same.
    SoulData* record = Record();
    if (record && record->VIBE && Device::Current().SupportsVibration()) StartCoroutine(CoVibe());
}

void GameManager::VibeSuccess() { VibeSelect(); }

void GameManager::VibeCancel() { VibeSelect(); }

Routine GameManager::CoVibe() {
    if (vibeflg) co_return;  // one buzz at a time: the request is dropped
    vibeflg = true;
    VibrationMng::ShortVibration();
    // vibeflg stays up during this wait: a request 0.02 s after a buzz ends at the check above,
    // one after 0.1 s starts a new buzz.
    co_await Wait(0.05f);
    vibeflg = false;
}

// ---------------------------------------------------------------- music

float GameManager::BgmVolumeFor(ESOUND sound) {
    switch (sound) {
        case ESOUND::MIN:
            return 0.3f;
        case ESOUND::MID:
            return 0.7f;
        case ESOUND::MAX:
            return 1.0f;
    }
    return 0;
}

float GameManager::GetBgmVolume() {
    SoulData* record = Record();
    return record ? BgmVolumeFor(record->SOUND) : 0;
}

void GameManager::SetVolume() {
    // AUDIOFLG tells which source carries the music: PlaySubBgm sets it for BGMAUDIO, PlayBGM and
    // ReplayMainBGM clear it for audioSource. The other source keeps its volume.
    if (AUDIOFLG)
        BGMAUDIO->volume = GetBgmVolume();
    else
        audioSource->volume = GetBgmVolume();
}

void GameManager::PlayBGM(bool dungeonload_flg) {
    if (!ENDINGFLG) {
        // Cleared before SetVolume, which would otherwise give the level to BGMAUDIO. During the
        // ending this flag, the volume and the playback are left alone here, and just SwitchMute
        // runs.
        AUDIOFLG = false;
        if (dungeonload_flg)
            StartCoroutine(CoSetVolume(1));
        else
            SetVolume();
        audioSource->Play();
    }
    SwitchMute();
}

Routine GameManager::CoPlayBGM(float wait) {
    co_await Wait(wait);
    PlayBGM(false);
}

void GameManager::PlayTitleBGM() { StartCoroutine(CoPlayBGM(0.2f)); }

Routine GameManager::CoSetVolume(float wait) {
    audioSource->volume = 0;
    co_await Wait(wait);
    // The player's music level, not the slider's authored value: a dungeon load must not ignore the option.
    audioSource->volume = GetBgmVolume();
    SwitchMute();
}

void GameManager::SetMute() {
    AudioVolume->SetValue(0);
    audioSource->volume = AudioVolume->value();
}

void GameManager::StopBGM() { audioSource->Stop(); }

AudioClipPtr GameManager::ClipOf(EBGM eBGM) const {
    switch (eBGM) {
        case EBGM::BATTLE_NORMAL:
            return BGM_BATTLE_NORMAL;
        case EBGM::BATTLE_LASTWAVE:
            return BGM_BATTLE_LASTWAVE;
        case EBGM::BATTLE_BOSS:
            return BGM_BATTLE_BOSS;
        case EBGM::BATTLE_LAST:
            return BGM_BATTLE_LAST;
        case EBGM::EVENT:
            return BGM_EVENT;
        case EBGM::EVENT_A:
            return BGM_EVENT_A;
        case EBGM::EVENT_B:
            return BGM_EVENT_B;
        case EBGM::EVENT_C:
            return BGM_EVENT_C;
        case EBGM::EVENT_D:
            return BGM_EVENT_D;
        case EBGM::YAKUMO:
            return BGM_YAKUMO;
        case EBGM::ENDING:
            return BGM_ENDING;
        case EBGM::WIN:
            return BGM_WIN;
        case EBGM::LOSE:
            return BGM_LOSE;
        case EBGM::BATTLE_GATE:
            return BGM_BATTLE_GATE;
        case EBGM::BATTLE_SGATE:
            return BGM_BATTLE_SGATE;
    }
    return nullptr;
}

// A supplied AC replaces the clip, but eBGM still decides how it is played. AUDIOFLG ends up true
// even for a value that matches neither playing branch.
void GameManager::PlaySubBgm(EBGM eBGM, float /*volume*/, bool mainstop, AudioClipPtr AC) {
    AudioClipPtr clip;
    if (AC) {
        clip = std::move(AC);
        MainAudioTime = audioSource->time();
    } else {
        // If BATTLE_NORMAL starts while the main track is at 42 s, 42 is stored; a following
        // BATTLE_LASTWAVE leaves it alone, and ReplayMainBGM resumes at 42.
        clip = ClipOf(eBGM);
        // These follow a track that already stored the main position (or never return to it).
        if (eBGM != EBGM::BATTLE_LASTWAVE && eBGM != EBGM::ENDING && eBGM != EBGM::WIN && eBGM != EBGM::LOSE)
            MainAudioTime = audioSource->time();
    }
    if (mainstop) audioSource->Stop();
    BGMAUDIO->Stop();

    const int n = static_cast<int>(eBGM);
    // WIN and LOSE play once at a fixed 0.7, not at the music option's level. The other branch
    // tests tracks by number, so renumbering the enum changes which of them play.
    if (eBGM == EBGM::WIN || eBGM == EBGM::LOSE) {
        BGMAUDIO->PlayOneShot(clip, Silenced() ? 0 : 0.7f);
    } else if ((n >= 0 && n <= 10) || n == 13 || n == 14) {
        BGMAUDIO->clip = clip;
        BGMAUDIO->volume = GetBgmVolume();
        BGMAUDIO->Play();
    }
    AUDIOFLG = true;
    SwitchMute();
}

Routine GameManager::ReplayMainBGM() {
    // Ten steps of 0.1 take about one second. From 0.7 the level is near zero after the seventh
    // step; the assignment after the loop settles the final value.
    for (int i = 0; i < 10; ++i) {
        co_await Wait(0.1f);
        BGMAUDIO->volume -= 0.1f;
    }
    BGMAUDIO->volume = 0;
    BGMAUDIO->Stop();
    audioSource->volume = 0;
    audioSource->SetTime(MainAudioTime);
    if (AudioText) AudioText->text = audioSource->clip ? audioSource->clip->name() : std::string();
    AUDIOFLG = false;
    audioSource->Play();

    const float v = GetBgmVolume();
    // While muted there is no fade-in: the level is set at once, and SwitchMute runs after it.
    if (MUTEFLG) {
        audioSource->volume = v;
        SwitchMute();
        co_return;
    }
    // For 0.7 the product could fall just below 7; rounding still gives 7 steps, about 0.175 s of
    // fade. A level of 0 gives no steps.
    const int steps = static_cast<int>(std::lround(v * 10));
    for (int i = 0; i < steps; ++i) {
        co_await Wait(0.025f);
        audioSource->volume += 0.1f;
    }
    // Replaces the sum of 0.1 steps with the exact level, since repeated float additions drift.
    audioSource->volume = v;
    SwitchMute();
}

void GameManager::PlayEnding() {
    audioSource->clip = BGM_ENDING;
    audioSource->Play();
}
