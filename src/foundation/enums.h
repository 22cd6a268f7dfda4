#pragma once

#include "engine/core/enum.h"

/// Enumerations that several floors share. Their numbers are saved and their names reported to analytics,
/// so neither may change.
namespace ks::foundation {

KS_ENUM(GameState, None, Main, Load, Init, Ready, Play, Pause, ReviceContinue, ReviceCheckPoint, WaitGameOver,
        GameOver, WaitComplete, Complete, Restart, Next, Shop, Tutorial, Other = 999);

/// Chooses the stage, the kind of mission and the mode's name in analytics.
KS_ENUM(GameMode, Free, Time, Destroy, Trial, JumpDistance = Trial, Racing = 4, Megaramp = 6, Parking, Stunt,
        JumpCrash = 12, Grab, TimeChallenge, All = 999);

/// How an item is unlocked or paid for.
KS_ENUM(CurrencyType, Level, Ad, Soft, Hard, VIP, Other);

KS_ENUM(MissionType, DriftTime, StoppieTime, WheelieTime, AirTime, PoliceTrace, SpeedCapture, Racing, Stunt,
        Megaramp, Grab, JumpCrash, TimeChallenge, Unknow);

KS_ENUM(MissionStatus, Undefined, Doing, Finished, Failure, Completed, InCompleted);

/// What a rider and their bike are doing.
KS_ENUM(CharacterState, None, Init, Walking, Ready, Running, Stop, Death, RequestMission, FinishMission);

/// Where a run stands, as the gameplay controller sees it.
KS_ENUM(GPState, None, FreeRun, RequestMission, DoingMission, MissionFinished);

/// The status of one ad of one format.
KS_ENUM(AdEvent, None, LoadRequest, LoadAvaiable, LoadNotAvaiable, LoadNoInternet, LoadTimeOut, Offer,
        ShowRequest, Show, ShowFailed, ShowSuccess, ShowNoInternet, ShowNotAvailable, ShowNotTime, Click,
        Close, Cancel, Exception);

KS_ENUM(AdType, Inter, Reward, Banner, AppOpen, Mrec, RewardInter, InterOpen, MrecOpen, MrecInter, InGame,
        Native, NativeInter);

}  // namespace ks::foundation
