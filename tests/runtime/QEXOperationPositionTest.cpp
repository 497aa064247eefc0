/*
 * A single table pins the place of operations in many interfaces, and a loop compares each place
 * read from the compiled interface with the number callers count on. Each row passes a pointer to
 * the operation itself, so removing or renaming one breaks the build, while moving one fails the
 * test. The helpers QEXOwnOperationPosition and QEXPlainOperationPosition do the reading, and the
 * last checks test the first of them on cases whose answer is known. No object of these interfaces
 * is created or called.
 */
#include <gtest/gtest.h>

#include "QEXOperationPosition.h"
#include "QEXTestFixture.h"
#include "documents/QEXIConnector.h"
#include "documents/QEXIHole.h"
#include "documents/QEXIMeasurableInContext.h"
#include "documents/QEXIPrtHole.h"
#include "documents/QEXIPrtThread.h"
#include "documents/QEXIPrtThreadStandard.h"
#include "documents/QEXIThread.h"
#include "documents/QEXIUpdateError.h"
#include "drafting/QEXIAnnFrameContentManager.h"
#include "drafting/QEXIDftComplexText.h"
#include "drafting/QEXIDftDatumTarget.h"
#include "drafting/QEXIDftGDT.h"
#include "drafting/QEXIDftReframeAreaDefinition.h"
#include "drafting/QEXIDftTextRangeEditor.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIDrwAnnotationComponent.h"
#include "drafting/QEXIDrwAnnotationFactory.h"
#include "drafting/QEXIDrwDimLine.h"
#include "drafting/QEXIDrwDimTolerance.h"
#include "drafting/QEXIDrwDimValue.h"
#include "drafting/QEXIDrwDimValueComponent.h"
#include "drafting/QEXIDrwEltInView.h"
#include "drafting/QEXIDrwProperties.h"
#include "drafting/QEXIDrwSubString.h"
#include "drafting/QEXIDrwText.h"
#include "drafting/QEXIDrwViewTextAccess.h"
#include "drafting/QEXIPositioningContext.h"
#include "drafting/QEXIView.h"
#include "drafting/QEXIViewNameOwner.h"
#include "tolerancing/QEXIKEBCapture.h"
#include "tolerancing/QEXIKEBFireUpdateFromCapture.h"
#include "tolerancing/QEXIKEBMCXCreationManager.h"
#include "tolerancing/QEXIKEBPMIPresentationRep.h"
#include "tolerancing/QEXIKEBRestrictedArea.h"
#include "tolerancing/QEXIKEBSemanticStatusCacheManagement.h"
#include "tolerancing/QEXITPSBuildSkip.h"
#include "tolerancing/QEXITPSEditorUIKEBInfraSettingAtt.h"
#include "tolerancing/QEXITPSFactoryServices.h"
#include "tolerancing/QEXITPSGeometryFactory.h"
#include "tolerancing/QEXITPSSemanticRuleCheck.h"
#include "tolerancing/QEXITPSSemanticValidity.h"
#include "tolerancing/QEXITPSSubscriber.h"
#include "tolerancing/QEXITPSViewModelServices.h"
#include "tolerancing/QEXITPSViewTextCreation.h"
#include "tolerancing/QEXKEBBaseComponent0.h"
#include "tolerancing/QEXKEBComponent0.h"
#include "tolerancing/QEXKEBComponent1.h"
#include "tolerancing/QEXKEBComponent17.h"
#include "tolerancing/QEXKEBComponent23.h"
#include "tolerancing/QEXKEBComponent40.h"
#include "tolerancing/QEXTPSBaseComponent45.h"
#include "tolerancing/QEXTPSComponent1.h"
#include "tolerancing/QEXTPSComponent12.h"
#include "tolerancing/QEXTPSComponent17.h"
#include "tolerancing/QEXTPSComponent25.h"
#include "tolerancing/QEXTPSComponent26.h"
#include "tolerancing/QEXTPSComponent27.h"
#include "tolerancing/QEXTPSComponent28.h"
#include "tolerancing/QEXTPSComponent31.h"
#include "tolerancing/QEXTPSComponent37.h"
#include "tolerancing/QEXTPSComponent6.h"
#include "tolerancing/QEXTPSComponent7.h"
#include "tolerancing/QEXTPSObservables.h"
#include "tolerancing/QEXTPSObservers.h"
#include "tolerancing/QEXTPSZoneIndicators.h"
#include "tolerancing/semantic/QEXITPSCollectionPlane.h"
#include "tolerancing/semantic/QEXITPSDirectionFeature.h"
#include "tolerancing/semantic/QEXITPSIntersectionPlane.h"
#include "tolerancing/semantic/QEXITPSOrientationPlane.h"
#include "tolerancing/semantic/QEXITPSSeparateFeatures.h"
#include "tolerancing/semantic/QEXITPSShiftedProfileTolerance.h"
#include "tolerancing/sets/QEXITPSSetVisu.h"
#include "ttrs/QEXIRGETopology.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSAdvanced.h"
#include "visu/QEXIModelEvents.h"
#include "visu/QEXIRedrawEvent.h"
#include "visu/QEXITPSVisuUpdate.h"
#include "visu/QEXITreeNodeAccess.h"
#include "visu/QEXIVisProperties.h"

namespace {
using runtime = QEXTestFixture;
}  // namespace

// Callers reach these operations by their position among the interface's own operations, not by
// name: a reserved place dropped or an operation moved would send them silently to another one.
TEST_F(runtime, OperationsStayWhereCallersCountThem) {
  // One row of the table: an operation, the place it was read at and the place it must have. The
  // members are filled in this order by the braces of each row, so changing their order here would
  // change the meaning of every row, and swapping the two integers would still compile.
  struct Case {
    // The name is written out by hand beside the pointer and is used just for the failure message,
    // so a wrong name does not fail the test but sends the reader to the wrong operation.
    const char* Operation;
    // Read from the interface as compiled, while the table is being built and before the loop
    // starts.
    int Position;
    // Counted from 1 at the interface's first own operation, with reserved places counted too. It
    // is a fixed number that callers rely on, so when a row fails it is the interface that has to
    // be brought back into order, not this number that is to be adjusted.
    int Expected;
  };
  // Rows may stand in any order, and gaps between expected numbers are places the table does not
  // name. In QEXIKEBRestrictedArea, SetFirstTTRS is 3 and SetPattern 6, as 4 and 5 are reserved;
  // drop one of those and SetPattern moves to 5 and GetPattern to 6, so a caller counting to 6 for
  // SetPattern would reach GetPattern. An operation added after an interface's last row goes
  // unnoticed, so a new one that callers count on needs its own row. ReservedSlot6 stands at 6,
  // but Reserved56 stands at 40 and Reserved78 at 62, both 16 below their names.
  const Case cases[] = {
      {"QEXIHole::GetDiameter", QEXOwnOperationPosition(&QEXIHole::GetDiameter), 1},
      {"QEXIHole::GetDepth", QEXOwnOperationPosition(&QEXIHole::GetDepth), 2},
      {"QEXIHole::IsThrough", QEXOwnOperationPosition(&QEXIHole::IsThrough), 3},
      {"QEXIHole::IsThreaded", QEXOwnOperationPosition(&QEXIHole::IsThreaded), 4},
      {"QEXIHole::GetHoleValues", QEXOwnOperationPosition(&QEXIHole::GetHoleValues), 31},
      {"QEXIHole::GetOriginAndDirection", QEXOwnOperationPosition(&QEXIHole::GetOriginAndDirection), 32},
      {"QEXIPrtHole::GetDiameter", QEXOwnOperationPosition(&QEXIPrtHole::GetDiameter), 13},
      {"QEXIPrtHole::GetLength", QEXOwnOperationPosition(&QEXIPrtHole::GetLength), 25},
      {"QEXIThread::GetPitch", QEXOwnOperationPosition(&QEXIThread::GetPitch), 1},
      {"QEXIThread::GetNominalDiameter", QEXOwnOperationPosition(&QEXIThread::GetNominalDiameter), 2},
      {"QEXIThread::GetStandard", QEXOwnOperationPosition(&QEXIThread::GetStandard), 3},
      {"QEXIThread::GetDesignation", QEXOwnOperationPosition(&QEXIThread::GetDesignation), 4},
      {"QEXIThread::GetHole", QEXOwnOperationPosition(&QEXIThread::GetHole), 5},
      {"QEXIThread::GetLength", QEXOwnOperationPosition(&QEXIThread::GetLength), 21},
      {"QEXIThread::GetThreadedFace", QEXOwnOperationPosition(&QEXIThread::GetThreadedFace), 29},
      {"QEXIThread::GetLimitFace", QEXOwnOperationPosition(&QEXIThread::GetLimitFace), 31},
      {"QEXIPrtThread::GetOrigin", QEXOwnOperationPosition(&QEXIPrtThread::GetOrigin), 5},
      {"QEXIPrtThread::GetAxisDirection", QEXOwnOperationPosition(&QEXIPrtThread::GetAxisDirection), 7},
      {"QEXIPrtThread::GetDepthDirection", QEXOwnOperationPosition(&QEXIPrtThread::GetDepthDirection), 14},
      {"QEXIPrtThreadStandard::GetDesignationParameter",
       QEXOwnOperationPosition(&QEXIPrtThreadStandard::GetDesignationParameter), 1},
      {"QEXIPrtThreadStandard::GetDiameterParameter",
       QEXOwnOperationPosition(&QEXIPrtThreadStandard::GetDiameterParameter), 2},
      {"QEXIPrtThreadStandard::GetPitchParameter",
       QEXOwnOperationPosition(&QEXIPrtThreadStandard::GetPitchParameter), 3},
      {"QEXIPrtThreadStandard::GetNominalDiameter",
       QEXOwnOperationPosition(&QEXIPrtThreadStandard::GetNominalDiameter), 20},
      {"QEXITTRS::IsComposite", QEXOwnOperationPosition(&QEXITTRS::IsComposite), 2},
      {"QEXITTRS::GetComponents", QEXOwnOperationPosition(&QEXITTRS::GetComponents), 3},
      {"QEXITTRSAdvanced::GetKindCode", QEXOwnOperationPosition(&QEXITTRSAdvanced::GetKindCode), 3},
      {"QEXIRGETopology::GetTransformation", QEXOwnOperationPosition(&QEXIRGETopology::GetTransformation), 3},
      {"QEXIDrwAnnotationComponent::Move", QEXOwnOperationPosition(&QEXIDrwAnnotationComponent::Move), 10},
      {"QEXIDrwAnnotationComponent::SetAngle", QEXOwnOperationPosition(&QEXIDrwAnnotationComponent::SetAngle),
       12},
      {"QEXIDrwAnnotationComponent::SetPlacementMode",
       QEXOwnOperationPosition(&QEXIDrwAnnotationComponent::SetPlacementMode), 26},
      {"QEXIDrwAnnotationComponent::GetPlacementMode",
       QEXOwnOperationPosition(&QEXIDrwAnnotationComponent::GetPlacementMode), 27},
      {"QEXIDrwAnnotationComponent::Refresh", QEXOwnOperationPosition(&QEXIDrwAnnotationComponent::Refresh),
       28},
      {"QEXIDrwAnnotationComponent::GetCorners",
       QEXOwnOperationPosition(&QEXIDrwAnnotationComponent::GetCorners), 31},
      {"QEXIDrwEltInView::GetView", QEXOwnOperationPosition(&QEXIDrwEltInView::GetView), 1},
      {"QEXIDftGDT::GetBoxText", QEXOwnOperationPosition(&QEXIDftGDT::GetBoxText), 20},
      {"QEXIDftTextRangeEditor::SetText", QEXOwnOperationPosition(&QEXIDftTextRangeEditor::SetText), 3},
      {"QEXIDftTextRangeEditor::GetText", QEXOwnOperationPosition(&QEXIDftTextRangeEditor::GetText), 4},
      {"QEXIDftDatumTarget::SetOption", QEXOwnOperationPosition(&QEXIDftDatumTarget::SetOption), 13},
      {"QEXIDftDatumTarget::GetOption", QEXOwnOperationPosition(&QEXIDftDatumTarget::GetOption), 14},
      {"QEXIDrwDimLine::GetOrientation", QEXOwnOperationPosition(&QEXIDrwDimLine::GetOrientation), 1},
      {"QEXIDrwDimLine::SetOrientation", QEXOwnOperationPosition(&QEXIDrwDimLine::SetOrientation), 3},
      {"QEXIDrwDimLine::SetOrientationReference",
       QEXOwnOperationPosition(&QEXIDrwDimLine::SetOrientationReference), 4},
      {"QEXIDrwDimValue::GetMainValue", QEXOwnOperationPosition(&QEXIDrwDimValue::GetMainValue), 5},
      {"QEXIDrwDimValue::GetTolerance", QEXOwnOperationPosition(&QEXIDrwDimValue::GetTolerance), 6},
      {"QEXIDrwDimValue::GetDisplay", QEXOwnOperationPosition(&QEXIDrwDimValue::GetDisplay), 10},
      {"QEXIDrwDimValueComponent::SetLimitsShown",
       QEXOwnOperationPosition(&QEXIDrwDimValueComponent::SetLimitsShown), 4},
      {"QEXIDrwDimTolerance::GetUpperValue", QEXOwnOperationPosition(&QEXIDrwDimTolerance::GetUpperValue), 3},
      {"QEXIDrwDimTolerance::GetLowerValue", QEXOwnOperationPosition(&QEXIDrwDimTolerance::GetLowerValue), 4},
      {"QEXIDrwDimTolerance::SetUpperValue", QEXOwnOperationPosition(&QEXIDrwDimTolerance::SetUpperValue), 9},
      {"QEXIDrwDimTolerance::SetLowerValue", QEXOwnOperationPosition(&QEXIDrwDimTolerance::SetLowerValue),
       10},
      {"QEXIDrwAnnotationFactory::CreateText", QEXOwnOperationPosition(&QEXIDrwAnnotationFactory::CreateText),
       9},
      {"QEXIDrwSubString::SetSetting", QEXOwnOperationPosition(&QEXIDrwSubString::SetSetting), 6},
      {"QEXIDrwText::SetWrappingMode", QEXOwnOperationPosition(&QEXIDrwText::SetWrappingMode), 54},
      {"QEXIDftComplexText::SetText", QEXOwnOperationPosition(&QEXIDftComplexText::SetText), 1},
      {"QEXIDftView::GetScale", QEXOwnOperationPosition(&QEXIDftView::GetScale), 2},
      {"QEXIDftReframeAreaDefinition::SetReframeArea",
       QEXOwnOperationPosition(&QEXIDftReframeAreaDefinition::SetReframeArea), 1},
      {"QEXIDftReframeAreaDefinition::ResetReframeArea",
       QEXOwnOperationPosition(&QEXIDftReframeAreaDefinition::ResetReframeArea), 3},
      {"QEXIView::GetViewNameText", QEXOwnOperationPosition(&QEXIView::GetViewNameText), 1},
      {"QEXIView::GetGenerSpec", QEXOwnOperationPosition(&QEXIView::GetGenerSpec), 3},
      {"QEXIView::GetViewTypeCode", QEXOwnOperationPosition(&QEXIView::GetViewTypeCode), 9},
      {"QEXIView::SetViewTypeCode", QEXOwnOperationPosition(&QEXIView::SetViewTypeCode), 10},
      {"QEXIView::GetViewName", QEXOwnOperationPosition(&QEXIView::GetViewName), 11},
      {"QEXIView::UpdateViewName", QEXOwnOperationPosition(&QEXIView::UpdateViewName), 12},
      {"QEXIView::GetNameObject", QEXOwnOperationPosition(&QEXIView::GetNameObject), 13},
      {"QEXIDrwViewTextAccess::CreateViewText",
       QEXOwnOperationPosition(&QEXIDrwViewTextAccess::CreateViewText), 2},
      {"QEXIView::GetSheet", QEXOwnOperationPosition(&QEXIView::GetSheet), 2},
      {"QEXIView::SetLinkableObject", QEXOwnOperationPosition(&QEXIView::SetLinkableObject), 8},
      {"QEXIView::GetEmptySpecList", QEXOwnOperationPosition(&QEXIView::GetEmptySpecList), 14},
      {"QEXIView::ReturnZero37", QEXOwnOperationPosition(&QEXIView::ReturnZero37), 21},
      {"QEXIView::GetSketch", QEXOwnOperationPosition(&QEXIView::GetSketch), 27},
      {"QEXIView::GetEmptySpecList44", QEXOwnOperationPosition(&QEXIView::GetEmptySpecList44), 28},
      {"QEXIViewNameOwner::CreateViewName", QEXOwnOperationPosition(&QEXIViewNameOwner::CreateViewName), 1},
      {"QEXIViewNameOwner::GetViewNameVersion",
       QEXOwnOperationPosition(&QEXIViewNameOwner::GetViewNameVersion), 5},
      {"QEXITPSSubscriber::Unsubscribe", QEXOwnOperationPosition(&QEXITPSSubscriber::Unsubscribe), 2},
      {"QEXITPSVisuUpdate::PrepareVisu", QEXOwnOperationPosition(&QEXITPSVisuUpdate::PrepareVisu), 1},
      {"QEXITPSVisuUpdate::IsVisuUpdatable", QEXOwnOperationPosition(&QEXITPSVisuUpdate::IsVisuUpdatable), 2},
      {"QEXITPSVisuUpdate::Refresh", QEXOwnOperationPosition(&QEXITPSVisuUpdate::Refresh), 3},
      {"QEXITPSVisuUpdate::SetMode", QEXOwnOperationPosition(&QEXITPSVisuUpdate::SetMode), 4},
      {"QEXITPSVisuUpdate::RefreshVisu", QEXOwnOperationPosition(&QEXITPSVisuUpdate::RefreshVisu), 5},
      {"QEXITPSVisuUpdate::SetContext", QEXOwnOperationPosition(&QEXITPSVisuUpdate::SetContext), 6},
      {"QEXITPSVisuUpdate::RebuildVisu", QEXOwnOperationPosition(&QEXITPSVisuUpdate::RebuildVisu), 11},
      {"QEXITPSVisuUpdate::UpdateVisu", QEXOwnOperationPosition(&QEXITPSVisuUpdate::UpdateVisu), 12},
      {"QEXITPSVisuUpdate::RedrawAll", QEXOwnOperationPosition(&QEXITPSVisuUpdate::RedrawAll), 13},
      {"QEXITPSZoneIndicator::GetZoneIndicator",
       QEXPlainOperationPosition(&QEXITPSZoneIndicator::GetZoneIndicator), 5},
      {"QEXITPSZoneIndicatorBase::GetZoneIndicator",
       QEXPlainOperationPosition(&QEXITPSZoneIndicatorBase::GetZoneIndicator), 11},
      {"QEXIRedrawEvent::Redraw", QEXOwnOperationPosition(&QEXIRedrawEvent::Redraw), 6},
      {"QEXIRedrawEvent::RedrawContainer", QEXOwnOperationPosition(&QEXIRedrawEvent::RedrawContainer), 7},
      {"QEXIRedrawEvent::SendRedraw", QEXOwnOperationPosition(&QEXIRedrawEvent::SendRedraw), 8},
      {"QEXIRedrawEvent::SendNodeRedraw", QEXOwnOperationPosition(&QEXIRedrawEvent::SendNodeRedraw), 9},
      {"QEXIKEBPMIPresentationRep::HasPresentationRep",
       QEXOwnOperationPosition(&QEXIKEBPMIPresentationRep::HasPresentationRep), 3},
      {"QEXIKEBPMIPresentationRep::SetPresentationRepMode",
       QEXOwnOperationPosition(&QEXIKEBPMIPresentationRep::SetPresentationRepMode), 4},
      {"QEXIDrwProperties::UpdateProperties", QEXOwnOperationPosition(&QEXIDrwProperties::UpdateProperties),
       1},
      {"QEXIAnnFrameContentManager::SetFrameContent",
       QEXOwnOperationPosition(&QEXIAnnFrameContentManager::SetFrameContent), 1},
      {"QEXITreeNodeAccess::GetChildNodes", QEXOwnOperationPosition(&QEXITreeNodeAccess::GetChildNodes), 2},
      {"QEXITreeNodeAccess::GetNodeOf", QEXOwnOperationPosition(&QEXITreeNodeAccess::GetNodeOf), 3},
      {"QEXITreeNodeKind::GetKind", QEXOwnOperationPosition(&QEXITreeNodeKind::GetKind), 4},
      {"QEXIModelEvents::Dispatch", QEXOwnOperationPosition(&QEXIModelEvents::Dispatch), 1},
      {"QEXIConnector::GetConnectedObject", QEXOwnOperationPosition(&QEXIConnector::GetConnectedObject), 8},
      {"QEXIVisProperties::SetPropertiesAtt", QEXOwnOperationPosition(&QEXIVisProperties::SetPropertiesAtt),
       4},
      {"QEXTPSComponent1::GetElementaryTTRS", QEXOwnOperationPosition(&QEXTPSComponent1::GetElementaryTTRS),
       4},
      {"QEXTPSComponent1::GetThreadOfTTRS", QEXOwnOperationPosition(&QEXTPSComponent1::GetThreadOfTTRS), 15},
      {"QEXTPSComponent12::ListAnnotations", QEXOwnOperationPosition(&QEXTPSComponent12::ListAnnotations), 1},
      {"QEXTPSComponent17::ReleaseTTRS", QEXOwnOperationPosition(&QEXTPSComponent17::ReleaseTTRS), 13},
      {"QEXTPSComponent26::GetTTRSContext", QEXOwnOperationPosition(&QEXTPSComponent26::GetTTRSContext), 17},
      {"QEXTPSComponent27::GetTTRSBody", QEXOwnOperationPosition(&QEXTPSComponent27::GetTTRSBody), 36},
      {"QEXTPSComponent27::ProjectOnTTRS", QEXOwnOperationPosition(&QEXTPSComponent27::ProjectOnTTRS), 37},
      {"QEXTPSComponent6::SetAnnotation", QEXOwnOperationPosition(&QEXTPSComponent6::SetAnnotation), 1},
      {"QEXTPSComponent6::SetZ", QEXOwnOperationPosition(&QEXTPSComponent6::SetZ), 2},
      {"QEXTPSComponent6::Compute", QEXOwnOperationPosition(&QEXTPSComponent6::Compute), 3},
      {"QEXTPSComponent6::IsZAccepted", QEXOwnOperationPosition(&QEXTPSComponent6::IsZAccepted), 4},
      {"QEXTPSComponent6::GetProposedZ", QEXOwnOperationPosition(&QEXTPSComponent6::GetProposedZ), 5},
      {"QEXTPSComponent25::ComputeAnchor", QEXOwnOperationPosition(&QEXTPSComponent25::ComputeAnchor), 1},
      {"QEXTPSComponent25::ComputeInView", QEXOwnOperationPosition(&QEXTPSComponent25::ComputeInView), 2},
      {"QEXTPSComponent25::IsLeaderCheckSkipped",
       QEXOwnOperationPosition(&QEXTPSComponent25::IsLeaderCheckSkipped), 6},
      {"QEXTPSComponent7::SetAnnotation", QEXOwnOperationPosition(&QEXTPSComponent7::SetAnnotation), 1},
      {"QEXTPSComponent7::GetMeasureMiddle", QEXOwnOperationPosition(&QEXTPSComponent7::GetMeasureMiddle), 2},
      {"QEXTPSComponent7::GetMeasureDirection",
       QEXOwnOperationPosition(&QEXTPSComponent7::GetMeasureDirection), 3},
      {"QEXTPSComponent7::SetPlane", QEXOwnOperationPosition(&QEXTPSComponent7::SetPlane), 4},
      {"QEXTPSComponent7::Compute", QEXOwnOperationPosition(&QEXTPSComponent7::Compute), 5},
      {"QEXTPSComponent7::IsSeenInPlane", QEXOwnOperationPosition(&QEXTPSComponent7::IsSeenInPlane), 6},
      {"QEXTPSComponent28::AttachLastLeader", QEXOwnOperationPosition(&QEXTPSComponent28::AttachLastLeader),
       2},
      {"QEXTPSComponent28::CopyMarkups", QEXOwnOperationPosition(&QEXTPSComponent28::CopyMarkups), 3},
      {"QEXTPSComponent28::AttachToMarkup", QEXOwnOperationPosition(&QEXTPSComponent28::AttachToMarkup), 5},
      {"QEXTPSComponent28::GetLeaders", QEXOwnOperationPosition(&QEXTPSComponent28::GetLeaders), 7},
      {"QEXTPSComponent28::LinkAnnotations", QEXOwnOperationPosition(&QEXTPSComponent28::LinkAnnotations),
       21},
      {"QEXIPositioningContext::SetLeaderFlag",
       QEXPlainOperationPosition(&QEXIPositioningContext::SetLeaderFlag), 5},
      {"QEXTPSComponent31::SetAnnotation", QEXOwnOperationPosition(&QEXTPSComponent31::SetAnnotation), 1},
      {"QEXTPSComponent31::SetPoint", QEXOwnOperationPosition(&QEXTPSComponent31::SetPoint), 2},
      {"QEXTPSComponent31::Compute", QEXOwnOperationPosition(&QEXTPSComponent31::Compute), 3},
      {"QEXTPSComponent31::GetDistance", QEXOwnOperationPosition(&QEXTPSComponent31::GetDistance), 4},
      {"QEXTPSComponent31::AreLeadersConnected",
       QEXOwnOperationPosition(&QEXTPSComponent31::AreLeadersConnected), 6},
      {"QEXTPSComponent37::SetArea", QEXOwnOperationPosition(&QEXTPSComponent37::SetArea), 1},
      {"QEXTPSComponent37::SetSupport", QEXOwnOperationPosition(&QEXTPSComponent37::SetSupport), 2},
      {"QEXTPSComponent37::Compute", QEXOwnOperationPosition(&QEXTPSComponent37::Compute), 5},
      {"QEXTPSComponent37::GetRelation", QEXOwnOperationPosition(&QEXTPSComponent37::GetRelation), 6},
      {"QEXKEBComponent0::GetSplitAdvice", QEXOwnOperationPosition(&QEXKEBComponent0::GetSplitAdvice), 17},
      {"QEXKEBComponent0::GetTTRSGeometryAdvice",
       QEXOwnOperationPosition(&QEXKEBComponent0::GetTTRSGeometryAdvice), 34},
      {"QEXKEBBaseComponent0::GetTTRSGeometryTest",
       QEXOwnOperationPosition(&QEXKEBBaseComponent0::GetTTRSGeometryTest), 17},
      {"QEXKEBComponent1::GetElementaryTTRS", QEXOwnOperationPosition(&QEXKEBComponent1::GetElementaryTTRS),
       4},
      {"QEXKEBComponent1::GetReferencingRGEs", QEXOwnOperationPosition(&QEXKEBComponent1::GetReferencingRGEs),
       12},
      {"QEXKEBComponent1::GetSplineData", QEXOwnOperationPosition(&QEXKEBComponent1::GetSplineData), 22},
      {"QEXKEBComponent17::PlaceAxisPoint", QEXOwnOperationPosition(&QEXKEBComponent17::PlaceAxisPoint), 21},
      {"QEXKEBComponent23::UpdateVisu", QEXOwnOperationPosition(&QEXKEBComponent23::UpdateVisu), 48},
      {"QEXKEBComponent40::CreateThread", QEXOwnOperationPosition(&QEXKEBComponent40::CreateThread), 12},
      {"QEXKEBComponent40::GetContainer", QEXOwnOperationPosition(&QEXKEBComponent40::GetContainer), 19},
      {"QEXKEBComponent40::GetAxisData", QEXOwnOperationPosition(&QEXKEBComponent40::GetAxisData), 20},
      {"QEXKEBComponent40::ConvertGeomType", QEXOwnOperationPosition(&QEXKEBComponent40::ConvertGeomType),
       23},
      {"QEXKEBComponent40::CreateTTRSOfGeometry",
       QEXOwnOperationPosition(&QEXKEBComponent40::CreateTTRSOfGeometry), 24},
      {"QEXKEBComponent40::GetThread", QEXOwnOperationPosition(&QEXKEBComponent40::GetThread), 26},
      {"QEXKEBComponent40::GetFullCircle", QEXOwnOperationPosition(&QEXKEBComponent40::GetFullCircle), 27},
      {"QEXITPSViewModelServices::ComputeInvertedPlane",
       QEXOwnOperationPosition(&QEXITPSViewModelServices::ComputeInvertedPlane), 2},
      {"QEXITPSViewModelServices::AnalyseTTRSs",
       QEXOwnOperationPosition(&QEXITPSViewModelServices::AnalyseTTRSs), 3},
      {"QEXITPSViewTextCreation::CreateViewText",
       QEXOwnOperationPosition(&QEXITPSViewTextCreation::CreateViewText), 2},
      {"QEXIKEBMCXCreationManager::AddCreatedFeature",
       QEXOwnOperationPosition(&QEXIKEBMCXCreationManager::AddCreatedFeature), 2},
      {"QEXIKEBMCXCreationManager::RemoveCreatedFeature",
       QEXOwnOperationPosition(&QEXIKEBMCXCreationManager::RemoveCreatedFeature), 3},
      {"QEXIKEBCapturesObservable::FireCaptureRenamed",
       QEXOwnOperationPosition(&QEXIKEBCapturesObservable::FireCaptureRenamed), 6},
      {"QEXIKEBCapturesObserver::OnCameraChanged",
       QEXOwnOperationPosition(&QEXIKEBCapturesObserver::OnCameraChanged), 7},
      {"QEXIKEBViewsObserver::OnActiveViewChanged",
       QEXOwnOperationPosition(&QEXIKEBViewsObserver::OnActiveViewChanged), 5},
      {"QEXITPSEditorUIKEBInfraSettingAtt::GetAnnotationsUnderSetSetting",
       QEXOwnOperationPosition(&QEXITPSEditorUIKEBInfraSettingAtt::GetAnnotationsUnderSetSetting), 3},
      {"QEXITPSEditorUIKEBInfraSettingAtt::GetAnnotationsUnderViewSetting",
       QEXOwnOperationPosition(&QEXITPSEditorUIKEBInfraSettingAtt::GetAnnotationsUnderViewSetting), 4},
      {"QEXITPSSemanticRuleCheck::SetTTRS", QEXPlainOperationPosition(&QEXITPSSemanticRuleCheck::SetTTRS), 1},
      {"QEXITPSSemanticRuleCheck::Run", QEXPlainOperationPosition(&QEXITPSSemanticRuleCheck::Run), 2},
      {"QEXITPSSemanticRuleCheck::GetFailedRules",
       QEXPlainOperationPosition(&QEXITPSSemanticRuleCheck::GetFailedRules), 3},
      {"QEXITPSSemanticRuleCheck::GetStatus", QEXPlainOperationPosition(&QEXITPSSemanticRuleCheck::GetStatus),
       4},
      {"QEXITPSSemanticRuleCheck::CheckPreconditions",
       QEXPlainOperationPosition(&QEXITPSSemanticRuleCheck::CheckPreconditions), 5},
      {"QEXITPSSemanticRuleCheck::CheckPostconditions",
       QEXPlainOperationPosition(&QEXITPSSemanticRuleCheck::CheckPostconditions), 6},
      {"QEXITPSSemanticRuleCheck::CheckComplements",
       QEXPlainOperationPosition(&QEXITPSSemanticRuleCheck::CheckComplements), 7},
      {"QEXITPSSemanticValidity::GetTypeIID", QEXPlainOperationPosition(&QEXITPSSemanticValidity::GetTypeIID),
       1},
      {"QEXITPSSemanticValidity::GetBaseTypeIID",
       QEXPlainOperationPosition(&QEXITPSSemanticValidity::GetBaseTypeIID), 2},
      {"QEXITPSSemanticValidity::ListSemanticInterfaces",
       QEXPlainOperationPosition(&QEXITPSSemanticValidity::ListSemanticInterfaces), 3},
      {"QEXITPSSemanticValidity::GetSemanticInterfaces",
       QEXPlainOperationPosition(&QEXITPSSemanticValidity::GetSemanticInterfaces), 4},
      {"QEXITPSSemanticValidity::ComputeSemanticStatus",
       QEXPlainOperationPosition(&QEXITPSSemanticValidity::ComputeSemanticStatus), 5},
      {"QEXITPSSemanticValidity::GetSemanticStatus",
       QEXPlainOperationPosition(&QEXITPSSemanticValidity::GetSemanticStatus), 6},
      {"QEXIKEBSemanticStatusCacheManagement::ResetStatusCache",
       QEXPlainOperationPosition(&QEXIKEBSemanticStatusCacheManagement::ResetStatusCache), 1},
      {"QEXITPSFactoryServices::SetDefaultName",
       QEXPlainOperationPosition(&QEXITPSFactoryServices::SetDefaultName), 1},
      {"QEXITPSFactoryServices::GetDraftingView",
       QEXPlainOperationPosition(&QEXITPSFactoryServices::GetDraftingView), 4},
      {"QEXITPSFactoryServices::AddToCurrentCaptures",
       QEXPlainOperationPosition(&QEXITPSFactoryServices::AddToCurrentCaptures), 9},
      {"QEXITPSFactoryServices::SetDelegation",
       QEXPlainOperationPosition(&QEXITPSFactoryServices::SetDelegation), 17},
      {"QEXITPSFactoryServices::GetNextViewIdent",
       QEXPlainOperationPosition(&QEXITPSFactoryServices::GetNextViewIdent), 20},
      {"QEXITPSFactoryServices::StampRelease",
       QEXPlainOperationPosition(&QEXITPSFactoryServices::StampRelease), 22},
      {"QEXITPSFactoryServices::AddCollectionPlaneBloc",
       QEXPlainOperationPosition(&QEXITPSFactoryServices::AddCollectionPlaneBloc), 30},
      {"QEXIKEBFireUpdateFromCapture::FireObjectUpdate",
       QEXOwnOperationPosition(&QEXIKEBFireUpdateFromCapture::FireObjectUpdate), 2},
      // The restricted area's extended interface: its fourth and fifth slots are reserved.
      {"QEXIKEBRestrictedArea::GetFirstTTRS", QEXOwnOperationPosition(&QEXIKEBRestrictedArea::GetFirstTTRS),
       1},
      {"QEXIKEBRestrictedArea::GetSecondTTRS", QEXOwnOperationPosition(&QEXIKEBRestrictedArea::GetSecondTTRS),
       2},
      {"QEXIKEBRestrictedArea::SetFirstTTRS", QEXOwnOperationPosition(&QEXIKEBRestrictedArea::SetFirstTTRS),
       3},
      {"QEXIKEBRestrictedArea::SetPattern", QEXOwnOperationPosition(&QEXIKEBRestrictedArea::SetPattern), 6},
      {"QEXIKEBRestrictedArea::GetPattern", QEXOwnOperationPosition(&QEXIKEBRestrictedArea::GetPattern), 7},
      {"QEXIKEBRestrictedArea::GetFixedValue", QEXOwnOperationPosition(&QEXIKEBRestrictedArea::GetFixedValue),
       8},
      {"QEXIKEBRestrictedArea::GetRestrictedAnnotations",
       QEXOwnOperationPosition(&QEXIKEBRestrictedArea::GetRestrictedAnnotations), 9},
      // The update error of features and the measures of constructed geometry, between reserved slots.
      {"QEXIUpdateError::SetUpdateError", QEXOwnOperationPosition(&QEXIUpdateError::SetUpdateError), 1},
      {"QEXIUpdateError::ResetUpdateError", QEXOwnOperationPosition(&QEXIUpdateError::ResetUpdateError), 2},
      {"QEXIUpdateError::GetUpdateError", QEXOwnOperationPosition(&QEXIUpdateError::GetUpdateError), 3},
      {"QEXIUpdateError::IsInError", QEXOwnOperationPosition(&QEXIUpdateError::IsInError), 8},
      {"QEXIMeasurableInContext::GetClassName",
       QEXOwnOperationPosition(&QEXIMeasurableInContext::GetClassName), 1},
      {"QEXIMeasurableInContext::GetType", QEXOwnOperationPosition(&QEXIMeasurableInContext::GetType), 2},
      {"QEXIMeasurableInContext::GetFirstIndicator",
       QEXOwnOperationPosition(&QEXIMeasurableInContext::GetFirstIndicator), 6},
      {"QEXIMeasurableInContext::GetSecondIndicator",
       QEXOwnOperationPosition(&QEXIMeasurableInContext::GetSecondIndicator), 8},
      {"QEXIMeasurableInContext::GetArea", QEXOwnOperationPosition(&QEXIMeasurableInContext::GetArea), 11},
      {"QEXIMeasurableInContext::GetPoint", QEXOwnOperationPosition(&QEXIMeasurableInContext::GetPoint), 13},
      {"QEXIMeasurableInContext::GetPlane", QEXOwnOperationPosition(&QEXIMeasurableInContext::GetPlane), 15},
      {"QEXIMeasurableInContext::GetDirection",
       QEXOwnOperationPosition(&QEXIMeasurableInContext::GetDirection), 18},
      {"QEXIMeasurableInContext::GetLength", QEXOwnOperationPosition(&QEXIMeasurableInContext::GetLength),
       21},
      {"QEXIMeasurableInContext::GetPoints", QEXOwnOperationPosition(&QEXIMeasurableInContext::GetPoints),
       22},
      {"QEXIMeasurableInContext::GetPosition", QEXOwnOperationPosition(&QEXIMeasurableInContext::GetPosition),
       24},
      {"QEXITPSGeometryFactory::CreatePoint", QEXPlainOperationPosition(&QEXITPSGeometryFactory::CreatePoint),
       1},
      {"QEXITPSGeometryFactory::CreateExtendedCylinder",
       QEXPlainOperationPosition(&QEXITPSGeometryFactory::CreateExtendedCylinder), 8},
      // The auxiliary planes of a tolerance: the shared base of their extensions serves operation i of
      // each interface by its own operation i.
      {"QEXITPSOrientationPlane::SetOrientationPlane",
       QEXOwnOperationPosition(&QEXITPSOrientationPlane::SetOrientationPlane), 1},
      {"QEXITPSOrientationPlane::GetOrientationPlane",
       QEXOwnOperationPosition(&QEXITPSOrientationPlane::GetOrientationPlane), 2},
      {"QEXITPSOrientationPlane::SetOrientationPlaneDatum",
       QEXOwnOperationPosition(&QEXITPSOrientationPlane::SetOrientationPlaneDatum), 3},
      {"QEXITPSOrientationPlane::GetOrientationPlaneDatum",
       QEXOwnOperationPosition(&QEXITPSOrientationPlane::GetOrientationPlaneDatum), 4},
      {"QEXITPSOrientationPlane::SetOrientationPlaneAngle",
       QEXOwnOperationPosition(&QEXITPSOrientationPlane::SetOrientationPlaneAngle), 5},
      {"QEXITPSOrientationPlane::GetOrientationPlaneAngle",
       QEXOwnOperationPosition(&QEXITPSOrientationPlane::GetOrientationPlaneAngle), 6},
      {"QEXITPSIntersectionPlane::SetIntersectionPlane",
       QEXOwnOperationPosition(&QEXITPSIntersectionPlane::SetIntersectionPlane), 1},
      {"QEXITPSIntersectionPlane::GetIntersectionPlane",
       QEXOwnOperationPosition(&QEXITPSIntersectionPlane::GetIntersectionPlane), 2},
      {"QEXITPSIntersectionPlane::SetIntersectionPlaneDatum",
       QEXOwnOperationPosition(&QEXITPSIntersectionPlane::SetIntersectionPlaneDatum), 3},
      {"QEXITPSIntersectionPlane::GetIntersectionPlaneDatum",
       QEXOwnOperationPosition(&QEXITPSIntersectionPlane::GetIntersectionPlaneDatum), 4},
      {"QEXITPSCollectionPlane::SetCollectionPlane",
       QEXOwnOperationPosition(&QEXITPSCollectionPlane::SetCollectionPlane), 1},
      {"QEXITPSCollectionPlane::GetCollectionPlane",
       QEXOwnOperationPosition(&QEXITPSCollectionPlane::GetCollectionPlane), 2},
      {"QEXITPSCollectionPlane::SetCollectionPlaneDatum",
       QEXOwnOperationPosition(&QEXITPSCollectionPlane::SetCollectionPlaneDatum), 3},
      {"QEXITPSCollectionPlane::GetCollectionPlaneDatum",
       QEXOwnOperationPosition(&QEXITPSCollectionPlane::GetCollectionPlaneDatum), 4},
      {"QEXITPSCollectionPlane::ReservedSlot6",
       QEXOwnOperationPosition(&QEXITPSCollectionPlane::ReservedSlot6), 6},
      {"QEXITPSDirectionFeature::ReservedSlot6",
       QEXOwnOperationPosition(&QEXITPSDirectionFeature::ReservedSlot6), 6},
      // Operations without a name keep the named ones of these interfaces at their places.
      {"QEXITPSShiftedProfileTolerance::GetShiftValue",
       QEXOwnOperationPosition(&QEXITPSShiftedProfileTolerance::GetShiftValue), 2},
      {"QEXITPSShiftedProfileTolerance::GetShiftSidePoint",
       QEXOwnOperationPosition(&QEXITPSShiftedProfileTolerance::GetShiftSidePoint), 3},
      {"QEXITPSShiftedProfileTolerance::GetShiftPoints",
       QEXOwnOperationPosition(&QEXITPSShiftedProfileTolerance::GetShiftPoints), 4},
      {"QEXITPSShiftedProfileTolerance::ReservedSlot6",
       QEXOwnOperationPosition(&QEXITPSShiftedProfileTolerance::ReservedSlot6), 6},
      {"QEXITPSSeparateFeatures::ReservedSlot2",
       QEXOwnOperationPosition(&QEXITPSSeparateFeatures::ReservedSlot2), 2},
      // A capture's two unused places, named after where they stand, and its last operation.
      {"QEXIKEBCapture::Reserved56", QEXOwnOperationPosition(&QEXIKEBCapture::Reserved56), 40},
      {"QEXIKEBCapture::Reserved78", QEXOwnOperationPosition(&QEXIKEBCapture::Reserved78), 62},
      {"QEXIKEBCapture::GetCapturedBodies", QEXOwnOperationPosition(&QEXIKEBCapture::GetCapturedBodies), 67},
      {"QEXITPSSetVisu::GetState", QEXPlainOperationPosition(&QEXITPSSetVisu::GetState), 3},
      {"QEXITPSSetVisu::ShowInTree", QEXPlainOperationPosition(&QEXITPSSetVisu::ShowInTree), 4},
      // The skip flag, which views answer under a second name.
      {"QEXITPSBuildSkip::SetSkip", QEXPlainOperationPosition(&QEXITPSBuildSkip::SetSkip), 1},
      {"QEXITPSBuildSkip::GetSkip", QEXPlainOperationPosition(&QEXITPSBuildSkip::GetSkip), 2},
      {"QEXTPSViewChain::GetViews", QEXOwnOperationPosition(&QEXTPSViewChain::GetViews), 1},
  };
  // EXPECT_EQ lets the loop go on after a mismatch, so one run lists every operation that moved.
  // When a place was dropped or added, the rows behind it in the same interface fail together by
  // the same amount: the first of them in position order lies just after the change. If two
  // operations were swapped, their rows fail alone.
  for (const Case& test : cases) EXPECT_EQ(test.Position, test.Expected) << test.Operation;

  // The reading itself: the first own operation of a bare interface, and QEXBaseUnknown's own
  // operations standing before every interface's.
  EXPECT_EQ(QEXOwnOperationPosition(&QEXOperationPositionDetail::FirstOwn::Operation), 1);
  // Operations that QEXBaseUnknown itself declares are not counted as an interface's own. They
  // give 0, which is why the numbers in the table start at 1 and why a row reading 0 would mean
  // that the pointer names an inherited operation.
  EXPECT_EQ(QEXOwnOperationPosition(&QEXBaseUnknown::GetImpl), 0);
  // QueryInterface is the first operation of IUnknown, further forward than GetImpl, and still
  // gives 0 and not a negative number. Every place before the first own operation is thus reported
  // alike.
  EXPECT_EQ(QEXOwnOperationPosition(&IUnknown::QueryInterface), 0);
}
